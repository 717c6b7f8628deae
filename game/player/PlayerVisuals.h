#pragma once
#include <vector>

#include "engine/scene/Component.h"

class GameObject;
class Image;
class MaterialLibrary;
class MeshLibrary;
class ParticleEffect;
class PlayerController;
class TextLabel3D;
struct MotorcycleProperties;

// Shows the rider: builds the active motorcycle from its parts, and owns the charge bar over
// the rider and the overheat effects (smoke and the speech bubble).
class PlayerVisuals : public Component {
  public:
    // Destroys the previous motorcycle's parts and builds the new one's as children of the
    // rider, each named after its mesh, in the order of its VisualProperties. Leaves the
    // overheat effects hidden and stopped.
    void Initialize(PlayerController* playerController, const MotorcycleProperties& motorcycleProperties);
    // Shows the speech bubble with one of the rider's overheat lines, or hides it and stops
    // the smoke.
    void ToggleOverheatResponse(bool enable);
    void FillBar(float to);
    void ResetBar();

    PlayerController* controller = nullptr;
    // Set in the scene.
    Image* fillImage = nullptr;
    ParticleEffect* overheatParticle = nullptr;
    GameObject* overheatResponse = nullptr;
    TextLabel3D* overheatResponseText = nullptr;
    const MeshLibrary* meshes = nullptr;
    const MaterialLibrary* materials = nullptr;

    // The parts of the current motorcycle; the movement may put its steering pivot in place
    // of the third one, and the next rebuild destroys whatever the list holds then.
    std::vector<GameObject*> allVisuals;
};
