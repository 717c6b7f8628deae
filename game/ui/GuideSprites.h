#pragma once
#include <string>

class SpriteLibrary;

// The guidance's pictures: "GuideArrow", the arrow on the ground pointing up its picture, and
// the edge badges, a disc with a tip toward one of eight directions (0 = right, anticlockwise
// in 45° steps): "GuideEdgeN" for the next goal, "OrderEdgeN" for orders off the screen.
void RegisterGuideSprites(SpriteLibrary& sprites);

std::string GuideEdgeSprite(int direction);
std::string OrderEdgeSprite(int direction);
