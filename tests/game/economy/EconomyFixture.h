#pragma once
#include <string>

#include "tests/game/GameFixture.h"

class AudioManager;
class EconomyUI;
class Transform;

// The game fixture with the ledger, its balance display and the audio at hand.
class EconomyFixture : public GameFixture {
  protected:
    // Starts on a save whose balance is `balance` (written by a first run, then restarted).
    void StartWithBalance(float balance);

    float Balance();
    // The stored preference; -1 when absent.
    float SavedBalance();
    EconomyUI& Display();
    // The money label's text.
    const std::string& Label();
    AudioManager& Audio();
    int VisibleFloatingImages();
    // Makes the screen (and the camera's picture) `screen` pixels, steps a frame, and puts a
    // world object where the main camera sees the screen pixel `pixel`.
    Transform& SpawnPointAt(glm::vec2 pixel, glm::ivec2 screen);
};
