#include "game/player/MotorcycleMeshes.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshShapes.h"

namespace {

glm::mat4 At(glm::vec3 position) {
    return glm::translate(glm::mat4(1.0f), position);
}

// Placed at `position`, turned `degrees` about `axis`.
glm::mat4 At(glm::vec3 position, float degrees, glm::vec3 axis) {
    return glm::rotate(At(position), glm::radians(degrees), axis);
}

constexpr glm::vec3 kXAxis{1, 0, 0};
constexpr glm::vec3 kZAxis{0, 0, 1};

// Round shapes stand along +y; lying on their side they turn about x like a wheel.
glm::mat4 AlongX(glm::vec3 position) {
    return At(position, 90.0f, kZAxis);
}
// Pointing forward: headlights, exhaust pipes.
glm::mat4 AlongZ(glm::vec3 position) {
    return At(position, 90.0f, kXAxis);
}

void Register(MeshLibrary& meshes, const MeshBuilder& builder, const char* name) {
    meshes.Register(name, builder.Build(name));
}

// Tyre, then the hub with two crossed spokes that show the spin.
void RegisterWheel(MeshLibrary& meshes, const char* name) {
    MeshBuilder wheel;
    wheel.Append(MeshShapes::Cylinder(0.36f, 0.16f, 14), AlongX({0, 0, 0}));
    wheel.NextSubMesh();
    wheel.Append(MeshShapes::Cylinder(0.17f, 0.2f, 10), AlongX({0, 0, 0}));
    wheel.Append(MeshShapes::Box({0.18f, 0.58f, 0.06f}), At({0, 0, 0}));
    wheel.Append(MeshShapes::Box({0.18f, 0.06f, 0.58f}), At({0, 0, 0}));
    Register(meshes, wheel, name);
}

// The bar with its stem, then the grips.
void RegisterHandleBar(MeshLibrary& meshes) {
    MeshBuilder bar;
    bar.Append(MeshShapes::Box({0.78f, 0.06f, 0.06f}), At({0, 0, 0}));
    bar.Append(MeshShapes::Box({0.08f, 0.34f, 0.08f}), At({0, -0.17f, 0}));
    bar.NextSubMesh();
    for (float side : {-1.0f, 1.0f})
        bar.Append(MeshShapes::Cylinder(0.045f, 0.16f, 8), AlongX({side * 0.42f, 0, 0}));
    Register(meshes, bar, "HandleBar");
}

void RegisterLights(MeshLibrary& meshes) {
    MeshBuilder head;
    head.Append(MeshShapes::Cylinder(0.11f, 0.08f, 12), AlongZ({0, 0, 0}));
    Register(meshes, head, "Headlight");
    MeshBuilder tail;
    tail.Append(MeshShapes::RoundedBox({0.2f, 0.09f, 0.05f}, 0.02f), At({0, 0, 0}));
    Register(meshes, tail, "Taillight");
}

// A round-bodied scooter: the rear body over the engine with a floorboard, the leg shield
// with its front mudguard, a long soft seat.
void RegisterVespa(MeshLibrary& meshes) {
    MeshBuilder body;
    body.Append(MeshShapes::RoundedBox({0.56f, 0.42f, 0.7f}, 0.16f), At({0, 0.05f, -0.1f}));
    body.Append(MeshShapes::Box({0.4f, 0.08f, 0.62f}), At({0, -0.18f, 0.42f}));
    Register(meshes, body, "VespaBody");

    MeshBuilder shield;
    shield.Append(MeshShapes::RoundedBox({0.5f, 0.7f, 0.08f}, 0.06f), At({0, 0, 0}, -12.0f, kXAxis));
    shield.Append(MeshShapes::RoundedBox({0.24f, 0.1f, 0.4f}, 0.04f), At({0, -0.3f, 0.16f}));
    Register(meshes, shield, "VespaLegShield");

    MeshBuilder seat;
    seat.Append(MeshShapes::RoundedBox({0.36f, 0.12f, 0.62f}, 0.05f), At({0, 0, 0}));
    Register(meshes, seat, "VespaSeat");
}

// A long, low cruiser: a dark frame with its engine and the raked fork, a tear-drop tank,
// a stepped seat with a backrest.
void RegisterChopper(MeshLibrary& meshes) {
    MeshBuilder frame;
    frame.Append(MeshShapes::Box({0.12f, 0.1f, 1.5f}), At({0, 0, 0}));
    frame.Append(MeshShapes::RoundedBox({0.34f, 0.3f, 0.4f}, 0.06f), At({0, -0.05f, 0.05f}));
    frame.Append(MeshShapes::Box({0.08f, 0.08f, 0.7f}), At({0, 0.05f, 0.82f}, -55.0f, kXAxis));
    for (float side : {-1.0f, 1.0f})
        frame.Append(MeshShapes::Cylinder(0.05f, 1.0f, 8), AlongZ({side * 0.2f, -0.18f, -0.45f}));
    Register(meshes, frame, "ChopperFrame");

    MeshBuilder tank;
    tank.Append(MeshShapes::RoundedBox({0.34f, 0.24f, 0.56f}, 0.1f), At({0, 0, 0}, 6.0f, kXAxis));
    Register(meshes, tank, "ChopperTank");

    MeshBuilder seat;
    seat.Append(MeshShapes::RoundedBox({0.4f, 0.1f, 0.5f}, 0.04f), At({0, 0, 0}));
    seat.Append(MeshShapes::RoundedBox({0.3f, 0.08f, 0.26f}, 0.03f), At({0, 0.07f, -0.3f}));
    seat.Append(MeshShapes::Box({0.05f, 0.5f, 0.05f}), At({0, 0.3f, -0.42f}));
    Register(meshes, seat, "ChopperSeat");
}

// A sports bike: a pointed fairing with a white windscreen, a raised tail section, a thin seat.
void RegisterRacing(MeshLibrary& meshes) {
    MeshBuilder fairing;
    fairing.Append(MeshShapes::Wedge({0.5f, 0.46f, 0.62f}), At({0, 0, 0.06f}));
    fairing.Append(MeshShapes::RoundedBox({0.46f, 0.3f, 0.4f}, 0.08f), At({0, -0.1f, -0.28f}));
    fairing.NextSubMesh();
    fairing.Append(MeshShapes::Box({0.34f, 0.2f, 0.03f}), At({0, 0.3f, -0.12f}, -35.0f, kXAxis));
    Register(meshes, fairing, "RacingFairing");

    MeshBuilder body;
    body.Append(MeshShapes::RoundedBox({0.36f, 0.32f, 0.5f}, 0.08f), At({0, 0, 0.05f}));
    body.Append(MeshShapes::Wedge({0.3f, 0.22f, 0.44f}), At({0, 0.14f, -0.36f}, 180.0f, glm::vec3(0, 1, 0)));
    Register(meshes, body, "RacingBody");

    MeshBuilder seat;
    seat.Append(MeshShapes::RoundedBox({0.3f, 0.07f, 0.36f}, 0.03f), At({0, 0, 0}));
    Register(meshes, seat, "RacingSeat");
}

}  // namespace

void RegisterMotorcycleMeshes(MeshLibrary& meshes) {
    RegisterWheel(meshes, "BackWheel");
    RegisterWheel(meshes, "FrontWheel");
    RegisterHandleBar(meshes);
    RegisterLights(meshes);
    RegisterVespa(meshes);
    RegisterChopper(meshes);
    RegisterRacing(meshes);
}

void RegisterRiderMeshes(MeshLibrary& meshes) {
    MeshBuilder body;
    body.Append(MeshShapes::Capsule(0.2f, 0.7f, 10, 2), At({0, 0, 0}, -10.0f, kXAxis));
    for (float side : {-1.0f, 1.0f})
        body.Append(MeshShapes::Capsule(0.09f, 0.62f, 8, 2), At({side * 0.16f, -0.3f, 0.24f}, 80.0f, kXAxis));
    Register(meshes, body, "RiderBody");

    MeshBuilder arms;
    for (float side : {-1.0f, 1.0f})
        arms.Append(MeshShapes::Capsule(0.07f, 0.75f, 8, 2),
                    At({side * 0.24f, -0.1f, 0.26f}, 118.0f, kXAxis));
    Register(meshes, arms, "RiderArms");

    MeshBuilder head;
    head.Append(MeshShapes::Sphere(0.15f, 1), At({0, 0, 0}));
    Register(meshes, head, "RiderHead");

    // The shell, then the visor.
    MeshBuilder helmet;
    helmet.Append(MeshShapes::Sphere(0.2f, 1), At({0, 0.03f, 0}));
    helmet.NextSubMesh();
    helmet.Append(MeshShapes::RoundedBox({0.26f, 0.1f, 0.06f}, 0.02f), At({0, 0.02f, 0.18f}));
    Register(meshes, helmet, "RiderHelmet");
}
