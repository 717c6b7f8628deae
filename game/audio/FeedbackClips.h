#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

class ClipLibrary;

// The short sounds that answer the player's progress, synthesised like the other effects:
// "buy", a till's clack and two bright notes; "unlock", a rising major arpeggio for a site
// that opens; "hire", a cheerful two-part whistle; "upgrade", a rising sweep capped by a bell;
// "overheat", a hiss of steam over a falling tone.
std::shared_ptr<const AudioClip> SynthesizeBuy();
std::shared_ptr<const AudioClip> SynthesizeUnlock();
std::shared_ptr<const AudioClip> SynthesizeHire();
std::shared_ptr<const AudioClip> SynthesizeUpgrade();
std::shared_ptr<const AudioClip> SynthesizeOverheat();

// Registers the five clips under their names.
void RegisterFeedbackClips(ClipLibrary& clips);

// The names the game asks for them by.
namespace FeedbackSound {
inline constexpr std::string_view Buy = "buy";
inline constexpr std::string_view Unlock = "unlock";
inline constexpr std::string_view Hire = "hire";
inline constexpr std::string_view Upgrade = "upgrade";
inline constexpr std::string_view Overheat = "overheat";
}  // namespace FeedbackSound

// Asks the game's audio manager for one of them as an effect, through the sound switch.
void PlayFeedback(std::string_view soundName);
