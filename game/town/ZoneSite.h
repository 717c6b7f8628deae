#pragma once
#include <stdexcept>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

// Finding the site a zone belongs to. A zone without its site is a scene-authoring error.

// The site component on the zone's object or one of its parents.
template <class Site>
Site& SiteInParents(const Collider& zone) {
    Site* site = zone.gameObject().GetComponentInParent<Site>();
    if (!site) throw std::logic_error("zone \"" + zone.gameObject().Name() + "\" has no site component");
    return *site;
}

// The site component on the zone's own object only.
template <class Site>
Site& SiteOnZone(const Collider& zone) {
    Site* site = zone.gameObject().GetComponent<Site>();
    if (!site) throw std::logic_error("zone \"" + zone.gameObject().Name() + "\" has no site component");
    return *site;
}
