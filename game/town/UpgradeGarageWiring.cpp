#include "game/town/UpgradeGarageWiring.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Rotation.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/LevelManager.h"
#include "game/player/UpgradeGarage.h"
#include "game/town/BuiltTown.h"

namespace {
// Just in front of the sign board of the garage's look, which faces the street (+z).
constexpr glm::vec3 kSignFront{0.0f, 5.2f, 5.17f};
constexpr float kSignFontSize = 0.72f;
constexpr glm::vec4 kSignInk{0.16f, 0.14f, 0.12f, 1.0f};

void LetterSign(GameObject& garage) {
    GameObject& sign = garage.scene().CreateObject("SignText", &garage.transform());
    sign.transform().SetLocalPosition(kSignFront);
    // A label reads from its -z side: turned round, it reads from the street.
    sign.transform().SetLocalRotation(math::FromEuler({0.0f, 180.0f, 0.0f}));
    TextLabel3D& label = sign.AddComponent<TextLabel3D>();
    label.SetText("GARAGE");
    label.SetFontSize(kSignFontSize);
    label.SetColor(kSignInk);
    label.SetBold(true);
}
}  // namespace

UpgradeGarage& WireUpgradeGarage(const BuiltUpgradeGarage& built, LevelManager& level) {
    UpgradeGarage& garage = built.object->AddComponent<UpgradeGarage>();
    LetterSign(*built.object);
    level.SetCurrentUpgradeGarage(&garage);
    return garage;
}
