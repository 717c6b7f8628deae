/*
 * Keeps one overlap count and one stay flag per touched zone, matched by the collider's address.
 */
#include "game/player/ZoneContacts.h"

#include <algorithm>
#include <utility>

ZoneContacts::Contact* ZoneContacts::Find(const Collider& zone) {
    const auto it = std::ranges::find(contacts_, &zone, &Contact::zone);
    return it == contacts_.end() ? nullptr : &*it;
}

bool ZoneContacts::Enter(const Collider& zone) {
    // Exit erases a contact at zero, so a listed one already counts at least 1: a second collider
    // makes it 2 and gets false.
    if (Contact* contact = Find(zone)) return ++contact->overlaps == 1;
    contacts_.push_back({&zone, 1, false});
    return true;
}

bool ZoneContacts::Exit(const Collider& zone) {
    Contact* contact = Find(zone);
    if (!contact) return true;
    if (--contact->overlaps > 0) return false;
    std::erase_if(contacts_, [&](const Contact& c) { return c.zone == &zone; });
    return true;
}

bool ZoneContacts::Stay(const Collider& zone) {
    Contact* contact = Find(zone);
    if (!contact) return true;
    return !std::exchange(contact->stayed, true);
}

void ZoneContacts::NextStep() {
    for (Contact& contact : contacts_) contact.stayed = false;
}
