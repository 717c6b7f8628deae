/*
 * Passes on whatever collider enters; the magnet itself checks the tag.
 */
#include "game/player/MoneyTrigger.h"

#include "game/player/MoneyMagnet.h"

void MoneyTrigger::OnTriggerEnter(Collider& other) {
    magnet_.ZoneEntered(other);
}
