/*
 * Writes all five layout values to a RectTransform, replacing what it had.
 */
#include "engine/ui/Place.h"

#include "engine/ui/RectTransform.h"

void Place::ApplyTo(RectTransform& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}
