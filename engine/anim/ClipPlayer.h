#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

// A legacy clip player: named clips, each a scale pulse of its own object over a duration.
// Playing a clip grows the object from its scale at the start to `peakScale` times that and
// back (a half sine) over the duration, advanced in frame ticks, and ends on the starting
// scale exactly. Playing again mid-pulse restarts from that starting scale. An unknown clip
// name is logged once and ignored.
class ClipPlayer : public Component {
  public:
    void AddScalePulse(std::string name, float duration, float peakScale);
    bool HasClip(std::string_view name) const;

    void Play(std::string_view name);
    // Ends the clip at once, restoring the starting scale.
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(routine_); }
    // The clip playing, or empty.
    const std::string& PlayingClip() const { return playing_; }

    void OnDisable() override { Stop(); }

  private:
    struct Clip {
        std::string name;
        float duration;
        float peakScale;
    };

    Routine PulseRoutine(Clip clip);
    void Finish();

    std::vector<Clip> clips_;
    std::set<std::string, std::less<>> loggedUnknown_;
    RoutineHandle routine_;
    std::string playing_;
    glm::vec3 baseScale_{1.0f};
};
