#pragma once

class AudioDevice;
class GameObject;
class PlayerController;
struct LookLibraries;

// Makes the town's rider object (placed and tagged "Player" by the town builder) a rider: a
// dynamic rigid body that only turns about y, its solid body, a "Player"-tagged trigger on a
// child (a money pick-up takes that collider's parent as the rider), the rider's figure with
// its animator, the stack's "StackHolder" and "FollowTarget", the world-space charge bar, the
// overheat smoke and speech bubble, the looping engine channel and the rider's components.
// The motorcycle itself is built by the first reset. Needs the motorcycle and rider meshes
// and materials in the libraries.
PlayerController& BuildRider(GameObject& rider, const LookLibraries& libraries, AudioDevice& audio);
