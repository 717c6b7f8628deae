#pragma once
#include <stdexcept>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

// The site component of a zone, on the zone's object or one of its parents. A zone without
// its site is a scene-authoring error.
template <class Site>
Site& SiteInParents(const Collider& zone) {
    Site* site = zone.gameObject().GetComponentInParent<Site>();
    if (!site) throw std::logic_error("zone \"" + zone.gameObject().Name() + "\" has no site component");
    return *site;
}
