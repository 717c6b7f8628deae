/*
 * Gathers the texts, keys, tags and axis vectors that are compared or shown, as compile-time
 * constants with no logic. VectorAxes has to keep the order of Direction, so that an enum value
 * cast to an index finds its vector: Right is 4 and gives (1, 0, 0). The strings are views of
 * literals, so they stay valid for the whole run and cost nothing to copy.
 */
#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <string_view>

// The fixed texts and keys the code compares against; every literal is exact.
namespace Constants {

// Indexed by Direction.
inline constexpr std::array<glm::vec3, 7> VectorAxes{
    glm::vec3(0, 0, -1),  // Back
    glm::vec3(0, -1, 0),  // Down
    glm::vec3(0, 0, 1),   // Forward
    glm::vec3(-1, 0, 0),  // Left
    glm::vec3(1, 0, 0),   // Right
    glm::vec3(0, 1, 0),   // Up
    glm::vec3(0, 0, 0),   // Zero
};

namespace Messages {
// Messages are whole sentences except OnLevelLoadedMessage, which is a bare word.
inline constexpr std::string_view NoPrefabInSceneMessage =
    "There is no prefab in the scene to save into level data.";
inline constexpr std::string_view NoLevelIDInTheListMessage = "LevelId is not in the list.";
inline constexpr std::string_view OnLevelLoadedMessage = "OnLevelLoaded";
}  // namespace Messages

namespace Data {
// Two separate preference keys, one a prefix of the other, so they must be matched whole. Changing
// either text leaves values stored under the old key unread.
inline constexpr std::string_view CurrentLevelPref = "currentLevel";
inline constexpr std::string_view CurrentLevelIDPref = "currentLevelId";
// The defaults differ: the level starts at 1, the level id at 0.
inline constexpr int CurrentLevelPrefDefault = 1;
inline constexpr int CurrentLevelIDPrefDefault = 0;

// The staff names are also the records' dataName and the stems of their file names.
namespace JSONDatas {
inline constexpr std::string_view MotorcycleData = "MotorcycleData";
inline constexpr std::string_view PlayerData = "PlayerData";
inline constexpr std::string_view BuildingData = "BuildingData";
// SaveRecordCheck compares a staff record's dataName with the name it is loaded under. Changing
// this text or the next makes records that carry the old name fail that check.
inline constexpr std::string_view StaffData = "StaffData";
inline constexpr std::string_view CaravanRVStaffData = "CaravanRVStaffData";
inline constexpr std::string_view AreaData = "AreaData";
inline constexpr std::string_view VendorData = "VendorData";
}  // namespace JSONDatas
}  // namespace Data

namespace Words {
inline constexpr std::string_view AmountWord = "Amount";
// The capitals are part of the text. SELECTED and Select are two different words, not two
// spellings of one.
inline constexpr std::string_view MaxWord = "MAX";
inline constexpr std::string_view SelectedWord = "SELECTED";
inline constexpr std::string_view SelectWord = "Select";
inline constexpr std::string_view BuyWord = "Buy";
}  // namespace Words

namespace Game {

// Animation state names.
namespace AnimationKeywords {
// The constant's name is no guide to the text: some states have spaces, some do not, and
// RacingMotorcycle is just "Racing". Copy the value, not the identifier.
inline constexpr std::string_view IdleWord = "Idle";
inline constexpr std::string_view SitEat = "SitEat";
inline constexpr std::string_view SittingEatingFemale = "Sitting & Eating Female";
// "Carry Box" occurs inside all four carrying states, so a substring test cannot tell them apart;
// compare the full name.
inline constexpr std::string_view MaleCarryBoxIdle = "Male Carry Box Idle";
inline constexpr std::string_view MaleCarryBox = "Male Carry Box";
inline constexpr std::string_view CarryBoxIdle = "Carry Box Idle";
inline constexpr std::string_view CarryBox = "Carry Box";
inline constexpr std::string_view RidingWord = "Riding";
inline constexpr std::string_view RacingMotorcycle = "Racing";
inline constexpr std::string_view Vespa = "Vespa";
inline constexpr std::string_view Chopper = "Chopper";
inline constexpr std::string_view MaleIdle = "Male Idle";
inline constexpr std::string_view CustomerIdle = "Customer Idle";
inline constexpr std::string_view HireMe = "HireMe";
inline constexpr std::string_view FemaleWalk = "Female Walk";
inline constexpr std::string_view PedestrianWalk = "Pedestrian Walk";
}  // namespace AnimationKeywords

// What a building customer says when the order is complete. The apostrophes are U+2019.
namespace CustomerResponses {
// In UTF-8 the curly apostrophe takes three bytes, so size() is not the number of letters: this
// line has 17 characters but 19 bytes.
inline constexpr std::string_view PayingCash = "I\u2019ll pay in cash.";
// "(money)" is ordinary text here, not a format placeholder.
inline constexpr std::string_view HereIsMoney = "Here\u2019s... (money), keep the change!";
inline constexpr std::string_view ThatsItForToday = "That\u2019s it for today.";
inline constexpr std::string_view ThatsAllThanks = "That\u2019s all, thanks.";
inline constexpr std::string_view ThankYouHaveAGoodDay = "Thank you. Have a good day!";
// A new response must be added here too, and the 5 raised with it. A sixth entry without that does
// not compile, while a larger size without an entry leaves an empty text at the end.
inline constexpr std::array<std::string_view, 5> all{PayingCash, HereIsMoney, ThatsItForToday, ThatsAllThanks,
                                                     ThankYouHaveAGoodDay};
}  // namespace CustomerResponses

// What the rider says when the motorcycle overheats. These apostrophes are plain ASCII.
namespace PlayerResponses {
inline constexpr std::string_view IThinkIHaveToStop = "I think I have to slow down.";
inline constexpr std::string_view WhatWhatsHappening = "What! What's happening?!";
inline constexpr std::string_view OhAgain = "Oh again!";
inline constexpr std::string_view INeedToUpgrade = "I need to upgrade my motorcycle.";
inline constexpr std::string_view ImOnFire = "Ouch, ouch I'm on fire!";
// Kept by hand like the customers' list: a line left out here is missing for code that picks from
// the array.
inline constexpr std::array<std::string_view, 5> all{IThinkIHaveToStop, WhatWhatsHappening, OhAgain,
                                                     INeedToUpgrade, ImOnFire};
}  // namespace PlayerResponses

}  // namespace Game

// Tags of scene objects and their trigger volumes.
namespace Tags {
inline constexpr std::string_view Player = "Player";
// Several tags begin with another one: Area and AreaUnlock, PizzaShop and PizzaShopSlot, CaravanRV
// and its Customer and Slot. Test for equality, not for a prefix.
inline constexpr std::string_view Area = "Area";
inline constexpr std::string_view AreaUnlock = "AreaUnlock";
inline constexpr std::string_view PizzaShop = "PizzaShop";
inline constexpr std::string_view PizzaShopSlot = "PizzaShopSlot";
inline constexpr std::string_view Building = "Building";
inline constexpr std::string_view CaravanRVCustomer = "CaravanRVCustomer";
inline constexpr std::string_view CaravanRV = "CaravanRV";
inline constexpr std::string_view CaravanRVSlot = "CaravanRVSlot";
inline constexpr std::string_view VendorBuilding = "VendorBuilding";
inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view Vendor = "Vendor";
inline constexpr std::string_view UpgradeGarage = "UpgradeGarage";
inline constexpr std::string_view PicnicCaravan = "PicnicCaravan";
}  // namespace Tags

// Scene layer names.
namespace Layers {
// Player, Money, Building and Vendor are spelled the same as tags, but an object's layer and tag
// are separate settings; the namespace shows which is meant.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view IgnoreRaycast = "IgnoreRaycast";
inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view Building = "Building";
inline constexpr std::string_view Vendor = "Vendor";
}  // namespace Layers

}  // namespace Constants
