#pragma once

class AnalyticsClient;
class AudioDevice;
class Haptics;
class PreferenceStore;

// The platform services one game runs with; the app (or a test) owns them and outlives the game.
struct GameServices {
    PreferenceStore& preferences;
    AnalyticsClient& analytics;
    Haptics& haptics;
    AudioDevice& audio;
};
