#pragma once
#include <vector>

#include "engine/scene/Component.h"

class Area;
class PicnicCustomerAI;
class SitPoint;
class Transform;

// The picnic's caravan: once its area is unlocked it calls guests one after another, up to a
// crowd limit, lines them up at its counter and keeps the seats they eat at. The guests serve
// themselves; the rider only collects their money.
class PicnicCaravan : public Component {
  public:
    // Each guest in line stands this far behind (along -x) the one ahead of it.
    static constexpr float LineSpacing = 5.5f;
    // At the crowd limit, calling resumes once the line is down to limit / this.
    static constexpr float ResumeDivisor = 1.5f;

    PicnicCaravan() : Component(Ticks::Update) {}

    // At every level build, and when the area opens during play: forgets the line and, when
    // the area is unlocked, (re)starts calling guests.
    void Initialize();
    // Restarts calling guests whatever the area, keeping the line (an authoring command).
    void ManualOpen();
    // Endless: a guest every PicnicAiCallRoutineDuration seconds, holding at the crowd limit.
    Routine CallAIs();
    // Opens the picnic in the frame after its area is unlocked; lines the guests up.
    void Update() override;

    // How many guests may be listed again before calling resumes at the crowd limit.
    static int ResumeCount(int maxAICount);

    // Set in the scene.
    Area* areaToUnlock = nullptr;
    Transform* spawnPoint = nullptr;
    // Guests on their way in or in line, front of the line first. A guest removes itself
    // when it leaves the line.
    std::vector<PicnicCustomerAI*> currentAIs;
    // Set in the scene: the seats, in the order they are offered.
    std::vector<SitPoint*> sitPoints;
    RoutineHandle callAIsRoutine;
    // Set in the scene: the front of the line, at the counter.
    Transform* pizzaGetTransform = nullptr;
    // Set in the scene: where an arriving guest walks first.
    Transform* entranceTransform = nullptr;

  private:
    void StartCalling();
    void SpawnAI();
    void LineUp();
};
