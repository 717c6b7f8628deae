#pragma once

class IRecordSaver;
struct GameSettings;

// The seam through which a record's constructor reaches the current saver and settings (the
// level manager and the settings asset, once the game has started). Constructing a fresh
// record while either is missing is a programming error and throws std::logic_error.
class RecordSaving {
  public:
    static void SetSaver(IRecordSaver* saver);
    static void SetSettings(const GameSettings* settings);
    static IRecordSaver& Saver();
    static const GameSettings& Settings();

    // Installs a saver and settings for its own lifetime and then puts back the previous ones.
    class Scope {
      public:
        Scope(IRecordSaver& saver, const GameSettings& settings);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        IRecordSaver* previousSaver_;
        const GameSettings* previousSettings_;
    };

  private:
    static IRecordSaver* saver_;
    static const GameSettings* settings_;
};
