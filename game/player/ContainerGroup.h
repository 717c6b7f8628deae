#pragma once
#include <vector>

class Button;
class GameObject;
class Image;
class Text;

// The panel's pieces of one level upgrade: the button that buys the next level, the money
// icon beside its price, the price (or "MAX"), one mark per level (mark i shows at level >= i)
// and, on the staff page, the cover laid over the group while no courier is hired.
struct ContainerGroup {
    Button* upgradeButton = nullptr;
    Image* moneyImage = nullptr;
    Text* upgradeText = nullptr;
    std::vector<GameObject*> ticks;
    GameObject* lockedBecauseNotHire = nullptr;  // staff groups only
};
