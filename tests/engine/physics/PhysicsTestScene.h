#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

// Records the trigger events its object receives into a log shared by the whole test,
// as "<receiver> <phase> <other collider's object>", so tests can read the order.
class TriggerLog : public Component {
  public:
    explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}

    void OnTriggerEnter(Collider& other) override { Record("enter", other); }
    void OnTriggerStay(Collider& other) override { Record("stay", other); }
    void OnTriggerExit(Collider& other) override { Record("exit", other); }

    int enters = 0;
    int stays = 0;
    int exits = 0;
    Collider* lastOther = nullptr;
    bool calledWhileInactive = false;
    std::function<void(const char* phase, Collider& other)> onEvent;

  private:
    void Record(const char* phase, Collider& other) {
        if (!gameObject().ActiveInHierarchy()) calledWhileInactive = true;
        const std::string what = phase;
        (what == "enter" ? enters : what == "stay" ? stays : exits)++;
        lastOther = &other;
        log_.push_back(gameObject().Name() + " " + what + " " + other.gameObject().Name());
        if (onEvent) onEvent(phase, other);
    }

    std::vector<std::string>& log_;
};

// Moves its object by a fixed velocity in every physics tick, as a game script moves a
// kinematic body or a zone.
class FixedMover : public Component {
  public:
    explicit FixedMover(glm::vec3 velocity) : Component(Ticks::Fixed), velocity(velocity) {}
    void FixedUpdate() override {
        transform().SetPosition(transform().Position() + velocity * scene().GetTime().DeltaTime());
    }
    glm::vec3 velocity;
};

// Sets its body's velocity in every physics tick, as the rider's movement does.
class VelocityDriver : public Component {
  public:
    explicit VelocityDriver(glm::vec3 velocity) : Component(Ticks::Fixed), velocity(velocity) {}
    void FixedUpdate() override { gameObject().GetComponent<RigidBody>()->SetVelocity(velocity); }
    glm::vec3 velocity;
};

// A small scene with helpers to build physics objects and to run exact physics steps.
struct PhysicsTestScene {
    Scene scene;
    PhysicsWorld& world = scene.System<PhysicsWorld>();
    std::vector<std::string> log;

    // Runs 1/60 s frames until exactly `steps` more physics steps have been taken.
    void Steps(int steps) {
        const std::uint64_t target = world.StepCount() + static_cast<std::uint64_t>(steps);
        while (world.StepCount() < target) scene.Frame(1.0f / 60.0f);
    }

    GameObject& Object(const std::string& name, glm::vec3 position, Transform* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent);
        object.transform().SetPosition(position);
        return object;
    }

    GameObject& StaticBox(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
        GameObject& object = Object(name, position);
        object.AddComponent<BoxCollider>(size).SetTrigger(trigger);
        return object;
    }

    // A dynamic (or kinematic) ball; with gravity off unless asked, so tests steer it.
    GameObject& Ball(const std::string& name, glm::vec3 position, bool kinematic = false,
                     bool gravity = false) {
        GameObject& object = Object(name, position);
        object.AddComponent<SphereCollider>(0.5f);
        RigidBody& body = object.AddComponent<RigidBody>(1.0f);
        body.SetKinematic(kinematic);
        body.SetUseGravity(gravity);
        return object;
    }

    TriggerLog& Listen(GameObject& object) { return object.AddComponent<TriggerLog>(log); }

    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }
};
