/*
 * Builds five short sounds for the clip library and plays them on request. Each Synthesize
 * function starts from a silent buffer, layers synth voices into it and passes it to Finish, which
 * levels the mix and wraps it as a named, immutable clip. PlayFeedback later asks for a sound by
 * name alone.
 */
#include "game/audio/FeedbackClips.h"

#include <string>
#include <utility>
#include <vector>

#include "game/audio/AudioManager.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/SynthVoices.h"
#include "game/core/GameManager.h"

namespace {

// Every effect peaks at the level of "coin" and "pop", so none stands out from the others.
constexpr float kPeak = 0.6f;

// Rescaling the finished mix means the gains inside a sound only set the balance between its
// voices: doubling them all changes nothing.
std::shared_ptr<const AudioClip> Finish(std::string name, std::vector<float> samples) {
    synth::NormalizeTo(samples, kPeak);
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), synth::kSampleRate);
}

}  // namespace

std::shared_ptr<const AudioClip> SynthesizeBuy() {
    std::vector<float> samples = synth::Silence(0.45f);
    synth::AddHiss(samples, {.start = 0.0f, .decay = 0.012f, .smoothing = 0.2f, .gain = 0.7f});
    synth::AddBell(samples, {.start = 0.03f, .hz = 2093.0f, .decay = 0.05f, .gain = 0.7f});  // C7
    // Starts 0.07 s after the first note, over its tail. The 0.35 s left in the buffer are nearly
    // four decay times, so the ring is cut at about 2% of its strength.
    synth::AddBell(samples, {.start = 0.1f, .hz = 2637.0f, .decay = 0.09f, .gain = 0.9f});   // E7
    return Finish("buy", std::move(samples));
}

std::shared_ptr<const AudioClip> SynthesizeUnlock() {
    std::vector<float> samples = synth::Silence(0.65f);
    constexpr float kNotesHz[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C5 E5 G5 C6
    float start = 0.0f;
    for (const float hz : kNotesHz) {
        synth::AddBell(samples, {.start = start, .hz = hz, .decay = 0.09f, .gain = 0.8f});
        // Notes start at 0, 0.07, 0.14 and 0.21 s. The loop leaves start at 0.28, so stepping back
        // 0.07 puts the extra bell on the C6.
        start += 0.07f;
    }
    // The top note rings on.
    synth::AddBell(samples, {.start = start - 0.07f, .hz = 1046.5f, .decay = 0.08f, .gain = 0.5f});
    return Finish("unlock", std::move(samples));
}

std::shared_ptr<const AudioClip> SynthesizeHire() {
    std::vector<float> samples = synth::Silence(0.4f);
    synth::AddGlide(samples, {.start = 0.0f, .length = 0.12f, .fromHz = 900.0f, .toHz = 1500.0f});
    // The first whistle ends at 0.12 s, leaving 0.05 s of silence; this one ends at 0.35, inside
    // the 0.4 s buffer.
    synth::AddGlide(samples, {.start = 0.17f, .length = 0.18f, .fromHz = 1100.0f, .toHz = 1900.0f});
    return Finish("hire", std::move(samples));
}

std::shared_ptr<const AudioClip> SynthesizeUpgrade() {
    std::vector<float> samples = synth::Silence(0.55f);
    synth::AddGlide(samples,
                    {.start = 0.0f, .length = 0.28f, .fromHz = 440.0f, .toHz = 1320.0f, .gain = 0.8f});
    synth::AddBell(samples, {.start = 0.24f, .hz = 1567.98f, .decay = 0.08f});  // G6
    return Finish("upgrade", std::move(samples));
}

std::shared_ptr<const AudioClip> SynthesizeOverheat() {
    std::vector<float> samples = synth::Silence(0.6f);
    synth::AddHiss(samples, {.start = 0.0f, .decay = 0.1f, .smoothing = 0.55f});
    synth::AddGlide(samples,
                    {.start = 0.0f, .length = 0.45f, .fromHz = 620.0f, .toHz = 180.0f, .gain = 0.6f});
    return Finish("overheat", std::move(samples));
}

void RegisterFeedbackClips(ClipLibrary& clips) {
    for (const auto& clip :
         {SynthesizeBuy(), SynthesizeUnlock(), SynthesizeHire(), SynthesizeUpgrade(), SynthesizeOverheat()})
        clips.Register(clip);
}

void PlayFeedback(std::string_view soundName) {
    // With no game running the request is silently dropped.
    if (GameManager* game = GameManager::Instance())
        game->AudioManager().PlayGlobal(soundName, SoundType::Sfx);
}
