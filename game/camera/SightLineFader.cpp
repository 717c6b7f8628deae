/*
 * Each frame, tests the straight line from the camera to the watched points against the buildings'
 * world boxes, and moves the opacity of a building in the way toward kFadedOpacity and of a clear
 * one back to 1. AddSightLineFader gathers renderers and watched points once from the built town;
 * boxes are measured later, on the first LateUpdate that finds a mesh, and then kept. Renderers,
 * objects and transforms are held as plain pointers, so they must stay alive while the fader
 * updates.
 */
#include "game/camera/SightLineFader.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/town/BuildingCustomer.h"
#include "game/town/BuiltTown.h"

namespace {

// A person is seen when the middle of the body is; the rider's and a customer's origin is at
// their feet.
constexpr glm::vec3 kBodyLift{0.0f, 1.0f, 0.0f};

// Whether the segment from `a` to `b` passes through the box (the slab test).
bool SegmentMeetsBox(glm::vec3 a, glm::vec3 b, glm::vec3 min, glm::vec3 max) {
    // Works in fractions of the way from a to b: each axis gives the span where the line lies
    // between two faces, and the box is met when the three spans overlap. With the eye at z -10,
    // the point at z 0 and faces at -6 and -4, the z span is 0.4 to 0.6.
    const glm::vec3 d = b - a;
    // Starting from 0 and 1 keeps the test to the segment, so a building behind the person does
    // not count.
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Nearly parallel to these faces: dividing would blow up, and the whole segment lies on
        // one side or between them.
        if (std::abs(d[axis]) < 1e-6f) {
            if (a[axis] < min[axis] || a[axis] > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - a[axis]) / d[axis];
        float t1 = (max[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

bool IsExcluded(const Transform& t, const std::vector<const Transform*>& excluded) {
    return std::ranges::find(excluded, &t) != excluded.end();
}

void CollectRenderers(const Transform& t, const std::vector<const Transform*>& excluded,
                      std::vector<MeshRenderer*>& out) {
    // Ends the descent too, so everything under an excluded transform is left out with it.
    if (IsExcluded(t, excluded)) return;
    if (auto* renderer = t.gameObject().GetComponent<MeshRenderer>()) out.push_back(renderer);
    for (const Transform* child : t.Children()) CollectRenderers(*child, excluded, out);
}

// The world box of each renderer's mesh as it stands now.
void Enclose(SightLineFader::Occluder& occluder) {
    occluder.boxes.clear();
    for (const MeshRenderer* renderer : occluder.renderers) {
        const MeshFilter* filter = renderer->Filter();
        // If no renderer has a mesh yet, boxes stays empty and LateUpdate tries again next frame.
        if (!filter || !filter->SharedMesh()) continue;
        const Bounds& b = filter->SharedMesh()->GetBounds();
        const glm::mat4& model = renderer->transform().LocalToWorld();
        SightLineFader::Box box;
        // Bits 0, 1 and 2 of corner choose max over min for x, y and z: corner 5 is max x, min y,
        // max z. All eight are needed because rotation can make any of them an extreme.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                  corner & 4 ? b.max.z : b.min.z};
            const glm::vec3 world(model * glm::vec4(local, 1.0f));
            box.min = corner == 0 ? world : glm::min(box.min, world);
            box.max = corner == 0 ? world : glm::max(box.max, world);
        }
        // The first box replaces bounds rather than joining it, or the zero default would stretch
        // it to the world origin. The push_back must therefore stay after these two lines.
        occluder.bounds.min = occluder.boxes.empty() ? box.min : glm::min(occluder.bounds.min, box.min);
        occluder.bounds.max = occluder.boxes.empty() ? box.max : glm::max(occluder.bounds.max, box.max);
        occluder.boxes.push_back(box);
    }
}

void AddOccluder(SightLineFader& fader, const GameObject* site,
                 const std::vector<const Transform*>& excluded) {
    if (!site) return;
    SightLineFader::Occluder occluder;
    CollectRenderers(site->transform(), excluded, occluder.renderers);
    if (occluder.renderers.empty()) return;
    fader.occluders.push_back(std::move(occluder));
}

}  // namespace

bool SightLineFader::HidesWatched(const Occluder& occluder, glm::vec3 eye) const {
    return std::ranges::any_of(watched, [&](const Watched& w) {
        if (!w.shownWhile->ActiveInHierarchy()) return false;
        const glm::vec3 point = w.at->Position() + w.lift;
        // One test around the whole building rejects cheaply; the separate boxes then decide,
        // since a line can pass between two meshes.
        if (!SegmentMeetsBox(eye, point, occluder.bounds.min, occluder.bounds.max)) return false;
        return std::ranges::any_of(
            occluder.boxes, [&](const Box& box) { return SegmentMeetsBox(eye, point, box.min, box.max); });
    });
}

void SightLineFader::LateUpdate() {
    const glm::vec3 eye = transform().Position();
    // At 60 frames a second a step is about 0.067, so fading from 1 to 0.3 takes 0.175 s.
    const float step = kFadeRate * scene().GetTime().DeltaTime();
    for (Occluder& occluder : occluders) {
        // Looks are given to buildings when the level loads, after the town is built.
        if (occluder.boxes.empty()) Enclose(occluder);
        // One blocked line fades the whole building. The min and max below stop at the goal, so
        // opacity does not swing around it.
        const float goal = HidesWatched(occluder, eye) ? kFadedOpacity : 1.0f;
        for (MeshRenderer* renderer : occluder.renderers) {
            const float now = renderer->Opacity();
            if (now != goal)
                renderer->SetOpacity(now < goal ? std::min(goal, now + step) : std::max(goal, now - step));
        }
    }
}

SightLineFader& AddSightLineFader(Transform& camera, const BuiltTown& town) {
    SightLineFader& fader = camera.gameObject().AddComponent<SightLineFader>();
    // Left out: the people at the sites, and the padlocks that stand on the pads the rider
    // stops on.
    std::vector<const Transform*> leftOut;
    // The list must be complete before the first AddOccluder call, which collects the renderers
    // once.
    for (const BuiltBuilding& building : town.buildings) {
        if (building.customer) leftOut.push_back(&building.customer->transform());
        if (building.priceTag.lock) leftOut.push_back(&building.priceTag.lock->transform());
    }
    for (const BuiltRVSeat& seat : town.caravanRV.customers) leftOut.push_back(seat.figure);
    if (town.pizzaShop.slot.hireMeCharacter)
        leftOut.push_back(&town.pizzaShop.slot.hireMeCharacter->transform());
    if (town.caravanRV.slot.hireMeCharacter)
        leftOut.push_back(&town.caravanRV.slot.hireMeCharacter->transform());

    for (const BuiltBuilding& building : town.buildings) AddOccluder(fader, building.object, leftOut);
    AddOccluder(fader, town.pizzaShop.object, leftOut);
    AddOccluder(fader, town.upgradeGarage.object, leftOut);
    AddOccluder(fader, town.caravanRV.object, leftOut);
    AddOccluder(fader, town.picnicCaravan.object, leftOut);

    fader.watched.push_back({town.player, &town.player->transform(), kBodyLift});
    for (const BuiltRVSeat& seat : town.caravanRV.customers)
        fader.watched.push_back({&seat.figure->gameObject(), seat.figure, kBodyLift});
    for (const BuiltBuilding& building : town.buildings) {
        const auto* customer =
            building.customer ? building.customer->GetComponent<BuildingCustomer>() : nullptr;
        if (!customer || !customer->Indicator) continue;
        // The bubble is up while the customer waits at the door.
        fader.watched.push_back({customer->Indicator, &customer->transform(), kBodyLift});
        // Watched apart from the body, because a building can cover the bubble and leave the
        // customer in view.
        fader.watched.push_back({customer->Indicator, &customer->Indicator->transform(), glm::vec3(0.0f)});
    }
    return fader;
}
