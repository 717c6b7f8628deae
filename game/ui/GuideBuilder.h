#pragma once

class GuidePointer;
class Scene;
struct BuiltTown;

// The guidance on a screen canvas of its own, sorted under the HUD's so that the panels cover
// its badges, and its arrow on the ground. Nothing on it takes presses. Call once the sites
// are wired: the order badges are made one per building.
GuidePointer& BuildGuide(Scene& scene, const BuiltTown& town);
