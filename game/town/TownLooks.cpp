/*
 * Holds the fixed table of low-poly looks for props and sites, and finds them by name. Small
 * helper functions turn one piece, a house or a wheel into LookPart values; Default assembles them
 * into a map the first time it is called, and later calls return the same object. Meshes and
 * materials are stored as plain names, so nothing is resolved here and a misspelt name goes
 * unnoticed by this code. Pieces are placed from the look's origin, with shop doors, signs and
 * windscreens on the +z side.
 */
#include "game/town/TownLooks.h"

namespace {

// Builds a piece with a single material. Each turn in the table below is about one axis only, so
// the order in which the axes are applied does not matter there; a piece turned about two axes
// would depend on it.
LookPart Part(const char* mesh, const char* material, glm::vec3 position, glm::vec3 scale,
              glm::vec3 euler = {0, 0, 0}) {
    return {mesh, {material}, position, scale, euler};
}

// A building mesh of the building looks with its three materials, for houses nobody orders from.
LookPart House(const char* mesh, std::vector<std::string> materials) {
    // Takes a list because these meshes have several sub-meshes, with one material for each.
    // Position, scale and angles stay neutral, so the mesh's own dimensions are the look's, and
    // the solid size in the table has to be matched to the mesh, for example 8 x 6 x 7 for
    // HouseCottage.
    return {mesh, std::move(materials), {0, 0, 0}, {1, 1, 1}, {0, 0, 0}};
}

LookPart Wheel(float x, float z, float size) {
    // The turn of 90 degrees about z lays the cylinder's axis along x, so 0.4 becomes the tyre's
    // width and size its diameter. Lifting the centre by half the diameter stands the tyre on the
    // ground: size 0.7 on the Car gives a centre at 0.35 and a lowest point at 0.
    return Part("Cylinder", "Tyre", {x, size / 2, z}, {size, 0.4f, size}, {0, 0, 90});
}

// A person behind a pushcart under a striped umbrella, facing +z (the way it walks). The cart
// leads; the hands hold the handle bar across its back.
std::vector<LookPart> StreetVendor() {
    // The cart's body is 1.1 deep, so it reaches along z from 0.65 - 0.55 = 0.10 to 1.20; the
    // sign, centred at 0.65 + 0.56 = 1.21, shows just in front of that face. Pieces written with
    // this value move together, but the handle bar at z -0.2 and its side rails at z 0 are fixed
    // and must be moved by hand.
    const float cart = 0.65f;     // the cart's middle, ahead of the origin
    // Legs, torso, head and cap follow this value. The arms at z -0.5 and the hands at -0.2 do
    // not, because the hands must stay on the bar; shifting the person means refitting the arms,
    // which span from about -0.8 to -0.2. The legs are offset 0.06 back and forward and tilted 12
    // degrees opposite ways, which gives a stride.
    const float person = -0.85f;  // the vendor's middle, behind the handle bar
    return {
        Part("Box", "Wood", {0, 0.85f, cart}, {1.3f, 0.7f, 1.1f}),
        Part("Box", "WallWhite", {0, 1.24f, cart}, {1.4f, 0.08f, 1.2f}),
        Part("RoundedBox", "SignYellow", {0, 0.85f, cart + 0.56f}, {1.0f, 0.45f, 0.04f}),
        Part("Cylinder", "Tyre", {-0.7f, 0.32f, cart}, {0.64f, 0.12f, 0.64f}, {0, 0, 90}),
        Part("Cylinder", "Tyre", {0.7f, 0.32f, cart}, {0.64f, 0.12f, 0.64f}, {0, 0, 90}),
        Part("Cylinder", "LampPost", {0, 0.3f, cart + 0.4f}, {0.06f, 0.6f, 0.06f}),
        Part("Cylinder", "LampPost", {0, 1.15f, -0.2f}, {0.06f, 1.2f, 0.06f}, {0, 0, 90}),
        Part("Box", "LampPost", {-0.55f, 1.08f, 0}, {0.05f, 0.05f, 0.45f}, {-15, 0, 0}),
        Part("Box", "LampPost", {0.55f, 1.08f, 0}, {0.05f, 0.05f, 0.45f}, {-15, 0, 0}),
        Part("Cylinder", "LampPost", {0, 1.95f, cart}, {0.06f, 1.4f, 0.06f}),
        Part("Cone", "Umbrella", {0, 2.78f, cart}, {2.3f, 0.55f, 2.3f}),
        Part("Cone", "WallWhite", {0, 2.98f, cart}, {1.0f, 0.24f, 1.0f}),
        Part("Box", "RoofSlate", {-0.14f, 0.42f, person - 0.06f}, {0.2f, 0.84f, 0.22f}, {12, 0, 0}),
        Part("Box", "RoofSlate", {0.14f, 0.42f, person + 0.06f}, {0.2f, 0.84f, 0.22f}, {-12, 0, 0}),
        Part("Capsule", "Shirt", {0, 1.2f, person + 0.05f}, {0.56f, 0.42f, 0.42f}, {12, 0, 0}),
        Part("Box", "Shirt", {-0.3f, 1.28f, -0.5f}, {0.14f, 0.14f, 0.62f}, {12, 0, 0}),
        Part("Box", "Shirt", {0.3f, 1.28f, -0.5f}, {0.14f, 0.14f, 0.62f}, {12, 0, 0}),
        Part("Sphere", "Skin", {-0.3f, 1.16f, -0.2f}, {0.15f, 0.15f, 0.15f}),
        Part("Sphere", "Skin", {0.3f, 1.16f, -0.2f}, {0.15f, 0.15f, 0.15f}),
        Part("Sphere", "Skin", {0, 1.78f, person + 0.12f}, {0.42f, 0.42f, 0.42f}),
        Part("Cylinder", "WallRed", {0, 1.98f, person + 0.12f}, {0.44f, 0.1f, 0.44f}),
        Part("Box", "WallRed", {0, 1.95f, person + 0.38f}, {0.3f, 0.03f, 0.2f}),
    };
}

}  // namespace

// The instance is shared and read-only, so pointers that Find returns from it stay good until
// static objects are destroyed at exit.
const TownLooks& TownLooks::Default() {
    // Built by the first caller; the language makes this happen once even when several threads
    // arrive together. The lambda may fill the private looks_ because it stands inside a member
    // function.
    static const TownLooks looks = [] {
        // Names in the table must be unique: the map keeps just one of two equal keys and reports
        // no error. Thin pieces on a facade are pushed outwards so that they show: PizzaShop's
        // wall ends at z 5, and its door, 0.1 thick and centred at 5.05, spans 5.0 to 5.1.
        TownLooks l;
        // Each entry is a name, its parts and, optionally, the solid size. An entry without one,
        // such as Countryside or StreetVendor, keeps the default of 1 x 1 x 1 whatever its parts
        // measure. The solid may be smaller than what is seen: Tree has a crown 3 wide but a solid
        // 0.8 wide, so walkers pass under the leaves and go round the trunk.
        l.looks_ = {
            {"Tree",
             {{Part("Cylinder", "Bark", {0, 1, 0}, {0.5f, 2, 0.5f}),
               Part("Sphere", "Leaves", {0, 3.2f, 0}, {3, 2.8f, 3})},
              {0.8f, 3, 0.8f}}},
            {"PineTree",
             {{Part("Cylinder", "Bark", {0, 0.75f, 0}, {0.45f, 1.5f, 0.45f}),
               Part("Cone", "Pine", {0, 2.8f, 0}, {2.6f, 3.2f, 2.6f}),
               Part("Cone", "Pine", {0, 4.4f, 0}, {1.8f, 2.4f, 1.8f})},
              {0.8f, 3, 0.8f}}},
            {"Bush", {{Part("Sphere", "Leaves", {0, 0.6f, 0}, {1.8f, 1.2f, 1.8f})}, {1.6f, 1.2f, 1.6f}}},
            // The land beyond the fence, so the view past the town's edge shows fields, not
            // sky: a sheet just under the town's ground and low hills rising from it.
            {"Countryside", {{Part("Box", "Field", {0, -0.06f, 0}, {100, 0.1f, 100})}}},
            {"Hill", {{Part("Sphere", "HillGreen", {0, 0, 0}, {1, 0.45f, 1})}}},
            {"Lamp",
             {{Part("Cylinder", "LampPost", {0, 2, 0}, {0.15f, 4, 0.15f}),
               Part("Sphere", "LampLight", {0, 4.1f, 0}, {0.5f, 0.5f, 0.5f})},
              {0.3f, 4, 0.3f}}},
            {"Bench",
             {{Part("Box", "Wood", {0, 0.5f, 0}, {2, 0.12f, 0.6f}),
               Part("Box", "Wood", {0, 0.9f, -0.28f}, {2, 0.5f, 0.08f}),
               Part("Box", "LampPost", {-0.85f, 0.25f, 0}, {0.1f, 0.5f, 0.5f}),
               Part("Box", "LampPost", {0.85f, 0.25f, 0}, {0.1f, 0.5f, 0.5f})},
              {2, 1, 0.7f}}},
            {"Flowers",
             {{Part("Box", "Soil", {0, 0.15f, 0}, {2, 0.3f, 1}),
               Part("Sphere", "Flowers", {0, 0.4f, 0}, {1.8f, 0.35f, 0.8f})},
              {2, 0.6f, 1}}},
            // Its top at the height a seated guest's pile is put down at, 0.6 in from the benches.
            {"PicnicTable",
             {{Part("Box", "Wood", {0, 0.92f, 0}, {2.4f, 0.1f, 1.6f}),
               Part("Box", "Wood", {-0.9f, 0.44f, 0}, {0.12f, 0.88f, 1.3f}),
               Part("Box", "Wood", {0.9f, 0.44f, 0}, {0.12f, 0.88f, 1.3f})},
              {2.4f, 1.0f, 1.6f}}},
            // The seat of a picnic table, its plank just behind where the guest sits.
            {"PicnicBench",
             {{Part("Box", "Wood", {0, 0.5f, -0.3f}, {2.4f, 0.08f, 0.45f}),
               Part("Box", "Wood", {-0.95f, 0.25f, -0.3f}, {0.1f, 0.5f, 0.4f}),
               Part("Box", "Wood", {0.95f, 0.25f, -0.3f}, {0.1f, 0.5f, 0.4f})}}},
            {"Chair",
             {{Part("Box", "Wood", {0, 0.45f, 0}, {0.6f, 0.1f, 0.6f}),
               Part("Box", "Wood", {0, 0.8f, -0.26f}, {0.6f, 0.6f, 0.08f})},
              {0.6f, 1, 0.6f}}},
            {"SeatedCustomer",
             {{Part("Box", "Shirt", {0, 0.6f, 0.25f}, {0.45f, 0.18f, 0.5f}),
               Part("Capsule", "Shirt", {0, 0.9f, -0.05f}, {0.5f, 0.4f, 0.45f}),
               Part("Sphere", "Skin", {0, 1.51f, -0.02f}, {0.42f, 0.42f, 0.42f})}}},
            {"CafeTable",
             {{Part("Cylinder", "Wood", {0, 0.85f, 0}, {1.1f, 0.08f, 1.1f}),
               Part("Cylinder", "LampPost", {0, 0.42f, 0}, {0.12f, 0.84f, 0.12f})}}},
            {"Padlock",
             {{Part("RoundedBox", "Gold", {0, 0, 0}, {0.9f, 0.75f, 0.4f}),
               Part("Torus", "Steel", {0, 0.45f, 0}, {1.1f, 1.1f, 1.1f}, {90, 0, 0})}}},
            {"PizzaShop",
             // A striped awning over the front and a big sign with a pizza on the roof read as
             // "the shop" from the high camera, which mostly sees roofs.
             {{Part("Box", "WallRed", {0, 2.5f, 0}, {12, 5, 10}),
               Part("Box", "RoofWhite", {0, 5.3f, 0}, {12.6f, 0.6f, 10.6f}),
               Part("Box", "AwningStripe", {0, 3.6f, 5.9f}, {11.4f, 0.15f, 1.9f}, {-20, 0, 0}),
               Part("Box", "WindowBlue", {-3, 1.7f, 5.05f}, {4, 2.2f, 0.1f}),
               Part("Box", "Wood", {2.5f, 1.2f, 5.05f}, {1.6f, 2.4f, 0.1f}),
               Part("Box", "SignYellow", {0, 6.3f, 5.0f}, {8, 1.6f, 0.3f}, {-30, 0, 0}),
               Part("Cylinder", "RoofOrange", {0, 5.9f, 0}, {5.5f, 0.4f, 5.5f}),
               Part("Cylinder", "WallRed", {0, 6.15f, 0}, {4.8f, 0.2f, 4.8f}),
               Part("Cylinder", "SignYellow", {0, 6.3f, 0}, {4.2f, 0.12f, 4.2f}),
               Part("Cylinder", "WallRed", {-1, 6.4f, -0.8f}, {0.8f, 0.1f, 0.8f}),
               Part("Cylinder", "WallRed", {1.1f, 6.4f, 0.4f}, {0.8f, 0.1f, 0.8f}),
               Part("Cylinder", "Leaves", {-0.2f, 6.4f, 1.2f}, {0.5f, 0.1f, 0.5f}),
               Part("Cylinder", "Leaves", {0.3f, 6.4f, -1.4f}, {0.5f, 0.1f, 0.5f}),
               Part("Cylinder", "Leaves", {1.4f, 6.4f, -1.0f}, {0.5f, 0.1f, 0.5f})},
              {12, 5, 10}}},
            {"UpgradeGarage",
             {{Part("Box", "WallGrey", {0, 3, 0}, {12, 6, 10}),
               Part("Box", "RoofSlate", {0, 6.3f, 0}, {12.6f, 0.6f, 10.6f}),
               Part("Box", "GarageDoor", {0, 2, 5.05f}, {7, 4, 0.1f}),
               // The roller door's slats, and a lamp either side of the sign.
               Part("Box", "RoofSlate", {0, 0.8f, 5.11f}, {6.8f, 0.07f, 0.03f}),
               Part("Box", "RoofSlate", {0, 1.6f, 5.11f}, {6.8f, 0.07f, 0.03f}),
               Part("Box", "RoofSlate", {0, 2.4f, 5.11f}, {6.8f, 0.07f, 0.03f}),
               Part("Box", "RoofSlate", {0, 3.2f, 5.11f}, {6.8f, 0.07f, 0.03f}),
               Part("Box", "SignYellow", {0, 5.2f, 5.1f}, {5, 0.9f, 0.1f}),
               Part("Sphere", "LampLight", {-3.1f, 5.2f, 5.25f}, {0.4f, 0.4f, 0.4f}),
               Part("Sphere", "LampLight", {3.1f, 5.2f, 5.25f}, {0.4f, 0.4f, 0.4f})},
              {12, 6, 10}}},
            {"CaravanRV",
             {{Part("RoundedBox", "WallWhite", {0, 1.9f, 0}, {4.6f, 2.8f, 9}),
               Part("Box", "AwningStripe", {0, 1.6f, 0}, {4.65f, 0.4f, 9.05f}),
               Part("Box", "WindowBlue", {0, 2.5f, 4.5f}, {3.6f, 1.1f, 0.1f}), Wheel(-2.3f, 2.8f, 1),
               Wheel(2.3f, 2.8f, 1), Wheel(-2.3f, -2.8f, 1), Wheel(2.3f, -2.8f, 1)},
              {4.6f, 3.3f, 9}}},
            {"PicnicCaravan",
             {{Part("RoundedBox", "WallMint", {0, 1.8f, 0}, {7, 2.8f, 4}),
               Part("Wedge", "Umbrella", {0, 3.5f, 2.6f}, {7.2f, 0.6f, 1.6f}),
               Part("Box", "Wood", {0, 1.0f, 2.4f}, {6, 1.0f, 0.8f}), Wheel(-2.2f, 0, 0.9f),
               Wheel(2.2f, 0, 0.9f)},
              {7, 3.2f, 4}}},
            {"StreetVendor", {StreetVendor()}},
            {"Car",
             {{Part("RoundedBox", "WallRed", {0, 0.75f, 0}, {1.8f, 0.8f, 3.8f}),
               Part("RoundedBox", "WindowBlue", {0, 1.35f, -0.2f}, {1.6f, 0.6f, 2}), Wheel(-0.9f, 1.2f, 0.7f),
               Wheel(0.9f, 1.2f, 0.7f), Wheel(-0.9f, -1.2f, 0.7f), Wheel(0.9f, -1.2f, 0.7f)},
              {1.8f, 1.6f, 3.8f}}},
            {"Van",
             {{Part("RoundedBox", "WallWhite", {0, 1.1f, 0}, {2, 1.6f, 4.4f}),
               Part("Box", "WindowBlue", {0, 1.4f, 2.21f}, {1.7f, 0.6f, 0.05f}), Wheel(-1, 1.4f, 0.8f),
               Wheel(1, 1.4f, 0.8f), Wheel(-1, -1.4f, 0.8f), Wheel(1, -1.4f, 0.8f)},
              {2, 2, 4.4f}}},
            {"Tent",
             {{Part("Prism", "Umbrella", {0, 1, 0}, {3, 2, 3.4f}),
               Part("Box", "Tyre", {0, 0.7f, 1.71f}, {0.8f, 1.2f, 0.05f})},
              {3, 2, 3.4f}}},
            {"Hedge", {{Part("RoundedBox", "Leaves", {0, 0.6f, 0}, {6, 1.2f, 1.2f})}, {6, 1.2f, 1.2f}}},
            {"Fountain",
             {{Part("Cylinder", "Pavement", {0, 0.3f, 0}, {6, 0.6f, 6}),
               Part("Cylinder", "WindowBlue", {0, 0.62f, 0}, {5.2f, 0.05f, 5.2f}),
               Part("Cylinder", "Pavement", {0, 1.3f, 0}, {0.8f, 2, 0.8f}),
               Part("Sphere", "WindowBlue", {0, 2.5f, 0}, {1.4f, 0.9f, 1.4f})},
              {6, 1, 6}}},
            {"HouseCottage", {{House("Cottage", {"WallPeach", "RoofSlate", "Wood"})}, {8, 6, 7}}},
            {"HouseTown", {{House("TownHouse", {"WallSand", "RoofRed", "WindowBlue"})}, {8, 9, 7}}},
            {"HouseBungalow", {{House("Bungalow", {"WallCream", "RoofOrange", "Wood"})}, {9, 5, 7}}},
            {"Person",
             {{Part("Capsule", "Shirt", {0, 0.8f, 0}, {0.7f, 0.8f, 0.7f}),
               Part("Sphere", "Skin", {0, 1.95f, 0}, {0.55f, 0.55f, 0.55f})}}},
        };
        return l;
    }();
    return looks;
}

const TownLook* TownLooks::Find(std::string_view name) const {
    // The map's std::less<> comparator lets a string_view be looked up directly, without building
    // a std::string. The match is exact and case-sensitive.
    const auto it = looks_.find(name);
    return it == looks_.end() ? nullptr : &it->second;
}

std::vector<std::string> TownLooks::Names() const {
    std::vector<std::string> names;
    // Map order makes the list sorted by name, not in the order of the table: for the default
    // looks it starts with Bench, Bush, CafeTable.
    for (const auto& [name, look] : looks_) names.push_back(name);
    return names;
}
