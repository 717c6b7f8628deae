#pragma once
#include <glm/vec3.hpp>
#include <string>

class GameObject;

// A child of `parent` at a local position.
GameObject& RiderChild(GameObject& parent, std::string name, glm::vec3 localPosition = glm::vec3(0.0f));

// A holder over the rider turned toward the camera every frame, and its content, which shows
// the camera its readable -z side and stands upright again (LookToCamera's up hint points down).
struct CameraFacing {
    GameObject& holder;
    GameObject& content;
};
CameraFacing FacingCamera(GameObject& parent, std::string name, glm::vec3 localPosition);
