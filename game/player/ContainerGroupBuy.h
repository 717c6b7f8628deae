#pragma once

class Button;
class Image;
class Text;

// The panel's pieces of one motorcycle: its name, picture, speed and heat capacity, and the
// button that buys or selects it with the money icon and its label (the price, "Select" or
// "SELECTED").
struct ContainerGroupBuy {
    Text* buyContent = nullptr;
    Image* buyImageContent = nullptr;
    Text* speedText = nullptr;
    Text* warmingCapacityText = nullptr;
    Button* upgradeButton = nullptr;
    Image* moneyImage = nullptr;
    Text* upgradeText = nullptr;
};
