#pragma once

class AnalyticsClient;
class AudioDevice;
class FileWriter;
class Haptics;
class PreferenceStore;

// The platform services one game runs with; the app (or a test) owns them and outlives the game.
struct GameServices {
    PreferenceStore& preferences;
    // Writes the save files, in the order asked; the preference store writes through it too.
    FileWriter& writer;
    AnalyticsClient& analytics;
    Haptics& haptics;
    AudioDevice& audio;
};
