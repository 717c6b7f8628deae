#pragma once

class PrefabFactory;

// The two picnic guest templates: "PicnicCustomerA" (pool id 7, men) and "PicnicCustomerB"
// (pool id 8, women), each with three outfits of which a visit shows one. A guest walks on a
// navigation agent, has a kinematic body with a solid capsule (the counter's zone notices it),
// carries its pizzas on a Stacker and plays its states on an Animator. Registers both builders
// in place of any earlier ones of those names.
void RegisterPicnicCustomerPrefabs(PrefabFactory& factory);
