#pragma once
#include "engine/scene/Component.h"

// Plays the named sound effects. It has no start step: it is ready once its sources and sound
// list are set; the audio's owner adds them.
class AudioManager : public Component {};
