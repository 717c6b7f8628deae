#pragma once

class GameObject;
class PlayerVisuals;

// The speech bubble over the rider that the overheat response shows: a rounded card with
// one line of bold text, facing the camera. Sets the visuals' overheatResponse (the bubble,
// left hidden) and overheatResponseText.
void AddSpeechBubble(GameObject& rider, PlayerVisuals& visuals);
