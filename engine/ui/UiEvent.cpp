/*
 * Calls the listeners in the order they were added, from a copy, because changing the vector
 * during the loop would invalidate its iterators.
 */
#include "engine/ui/UiEvent.h"

void UiEvent::Invoke() const {
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) listener();
}
