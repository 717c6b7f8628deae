#pragma once

class PrefabFactory;

// The pizza box template (pool id 2, "PizzaBox"): a flat cardboard box with a coloured lid,
// carrying the StackableBase every stack works with. Registers its builder in place of any
// earlier one of that name.
void RegisterPizzaBoxPrefab(PrefabFactory& factory);
