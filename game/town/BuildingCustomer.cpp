/*
 * Acts out one order at a time for its building. Initialize places the customer at the door and
 * picks a look, GoHome starts the paying and the walk in, and ResetBehaviour ends the visit. A
 * non-null currentVisual marks a customer who is out, and the reset and the animations depend on
 * that. Update reads the building's needPizza every frame to choose between the count and the
 * thank-you line, so deliveries need not report to the bubble, and canAskPizza tells the
 * building's cycle when the customer is back.
 */
#include "game/town/BuildingCustomer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/math/Interpolation.h"
#include "engine/math/Rotation.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/data/Constants.h"
#include "game/economy/MoneyBurst.h"
#include "game/stacking/StackableBase.h"
#include "game/stacking/Stacker.h"
#include "game/town/Building.h"

namespace {

namespace Keywords = Constants::Game::AnimationKeywords;

constexpr math::Vec3 kIndicatorPunch{0.3f, 0.3f, 0.3f};
constexpr float kIndicatorPunchDuration = 0.5f;
constexpr int kIndicatorPunchVibrato = 10;
constexpr float kIndicatorPunchElasticity = 1.0f;
// The bubble doubles in size while the thank-you line shows.
constexpr math::Vec3 kThankingScale{2.0f, 2.0f, 2.0f};

void Show(GameObject& object, bool shown) {
    if (object.ActiveSelf() != shown) object.SetActive(shown);
}

}  // namespace

void BuildingCustomer::Initialize(Building& orderingBuilding) {
    building = &orderingBuilding;
    willGive = orderingBuilding.needPizza;
    if (!stacker) stacker = gameObject().GetComponent<::Stacker>();
    Transform& self = transform();
    // The last walk in left the customer at the building's position, so the next order has to
    // bring it back to the door.
    if (self.Position() != AskTransform->Position() || self.Rotation() != AskTransform->Rotation())
        self.SetPositionAndRotation(AskTransform->Position(), AskTransform->Rotation());
    // The reset must come before the new look is picked: afterwards it would hide that look and
    // clear its animator.
    ResetBehaviour();
    PickAVisual();
}

void BuildingCustomer::PickAVisual() {
    Random& random = scene().GetRandom();
    // Range(0, 2) gives 0 or 1. The flag picks the list of looks and the animator together, and
    // later the animation states, so the three must stay in step. The chosen list needs at least
    // one look.
    isMale = random.Range(0, 2) == 1;
    const std::vector<GameObject*>& looks = isMale ? maleVisuals : femaleVisuals;
    currentVisual = looks.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(looks.size()))));
    currentAnimator = isMale ? maleAnimator : femaleAnimator;
    currentVisual->SetActive(true);
    // Needs currentAnimator, set above; without one Play does nothing.
    AnimateIdle(isMale);
    ToggleIndicator(true);
}

void BuildingCustomer::ResetBehaviour() {
    // Nothing to undo before the customer has first come out.
    if (!currentVisual) return;
    canAskPizza = true;
    GameManager& game = *GameManager::Instance();
    std::vector<Transform*>& levelObjects = game.LevelManager().CurrentObjects();
    for (StackableBase* box : stacker->Stacks()) {
        // Off the level's list as well, or every delivered box would stay listed for good.
        if (const auto listed = std::ranges::find(levelObjects, &box->transform());
            listed != levelObjects.end())
            levelObjects.erase(listed);
        game.PoolManager().RePoolObject(*box->gameObject().GetComponent<OPrefabInfo>());
    }
    // Reset after the loop, which still walks the stacker's list of boxes.
    stacker->ResetBehaviour();
    Indicator->SetActive(false);
    IndicatorText->SetText("");
    currentVisual->SetActive(false);
    // Clearing both pointers makes a second reset return early and lets Play ignore calls until
    // the next look is picked.
    currentVisual = nullptr;
    currentAnimator = nullptr;
}

void BuildingCustomer::ToggleIndicator(bool isEnable) {
    Indicator->SetActive(isEnable);
    if (isEnable) AnimateIndicator();
}

void BuildingCustomer::AnimateIndicator() {
    Transform& bubble = Indicator->transform();
    // Stops a running punch where it stands, so the scale must be put back to one before the next
    // punch starts. Otherwise boxes arriving in quick succession would each punch from an already
    // distorted size, and a new order would start from the swollen thank-you bubble.
    DOKill(bubble, false);
    bubble.SetLocalScale(math::One);
    DOPunchScale(bubble, kIndicatorPunch, kIndicatorPunchDuration, kIndicatorPunchVibrato,
                 kIndicatorPunchElasticity);
}

void BuildingCustomer::Update() {
    if (!building) return;
    if (building->needPizza > 0)
        ShowOpenOrder();
    else
        ShowCompletedOrder(scene().GetTime().DeltaTime());
}

void BuildingCustomer::ShowOpenOrder() {
    Show(*IndicatorPizzaImage, true);
    Show(IndicatorText->gameObject(), true);
    Show(IndicatorResponseText->gameObject(), false);
    // Written out in place every frame, set only when it reads differently.
    constexpr std::size_t kIntChars = 11;  // "-2147483648"
    // Room for two ints of up to 11 characters and the slash, 23 in all. to_chars writes no
    // terminator, so the text's length comes from the end pointer.
    std::array<char, 2 * kIntChars + 1> count{};
    // Delivered so far, then ordered: with willGive 3 and needPizza 1 the label reads "2/3".
    char* slash = std::to_chars(count.data(), count.data() + kIntChars, willGive - building->needPizza).ptr;
    *slash = '/';
    char* end = std::to_chars(slash + 1, count.data() + count.size(), willGive).ptr;
    const std::string_view text(count.data(), static_cast<std::size_t>(end - count.data()));
    if (IndicatorText->Text() != text) IndicatorText->SetText(text);
}

void BuildingCustomer::ShowCompletedOrder(float frameTime) {
    Show(*IndicatorPizzaImage, false);
    Show(IndicatorText->gameObject(), false);
    // ResetBehaviour hides the bubble but leaves this label switched on, so no second line is
    // drawn between orders.
    if (!IndicatorResponseText->gameObject().ActiveSelf()) {
        // Drawn once per completed order: the line stays until the next order hides it.
        DOKill(Indicator->transform(), false);
        IndicatorResponseText->gameObject().SetActive(true);
        const auto& lines = Constants::Game::CustomerResponses::all;
        IndicatorResponseText->SetText(
            lines[static_cast<std::size_t>(scene().GetRandom().Range(0, static_cast<int>(lines.size())))]);
    }
    Transform& bubble = Indicator->transform();
    // Each frame covers a share of the distance left, so the swelling slows as it nears 2. At 60
    // frames a second the share is 8/60, about 0.13, and the scale goes from 1 to about 1.13, then
    // 1.25.
    bubble.SetLocalScale(math::Lerp(bubble.LocalScale(), kThankingScale, frameTime * BubbleSwellRate));
}

void BuildingCustomer::RepositionIndicatorTextParent(const Building& b) {
    // An x of exactly zero counts as the positive side and gets 90.
    const float roll = b.transform().Position().x < 0.0f ? -90.0f : 90.0f;
    IndicatorTextParent->SetLocalRotation(math::FromEuler({-90.0f, 0.0f, roll}));
}

void BuildingCustomer::GoHome() {
    // Cleared here and not in the routine, because the building's cycle begins waiting on the flag
    // as soon as this call returns.
    canAskPizza = false;
    StartRoutine(GoHomeRoutine());
}

// Counted from the call, the money comes at 0.5 s, the walk starts at 1.5 s and the reset follows
// at 4.6 s.
Routine BuildingCustomer::GoHomeRoutine() {
    co_await WaitSeconds{PayDelay};
    Pay();
    co_await WaitSeconds{WalkInDelay};
    Indicator->SetActive(false);
    const math::Vec3 home = building->transform().Position();
    DOMove(transform(), home, WalkInDuration);
    math::Vec3 towardHome = home - transform().Position();
    // Height is dropped so that the customer turns about the vertical axis and stays upright.
    towardHome.y = 0.0f;
    transform().SetRotation(math::LookRotation(towardHome));
    AnimateBoxCarryMove(isMale);
    // Slightly longer than the 3 s walk, so the move has ended before the customer is hidden and
    // may be placed at the door again.
    co_await WaitSeconds{ResetDelay};
    ResetBehaviour();
}

void BuildingCustomer::Pay() {
    MoneyBurst::Pay(transform().Position(), willGive);
}

void BuildingCustomer::AnimateIdle(bool male) {
    Play(male ? Keywords::MaleIdle : Keywords::CustomerIdle);
}

void BuildingCustomer::AnimateBoxCarryIdle(bool male) {
    Play(male ? Keywords::MaleCarryBoxIdle : Keywords::CarryBoxIdle);
}

void BuildingCustomer::AnimateBoxCarryMove(bool male) {
    Play(male ? Keywords::MaleCarryBox : Keywords::CarryBox);
}

void BuildingCustomer::Play(std::string_view state) {
    // Between orders no look is shown and there is nothing to pose.
    if (currentAnimator) currentAnimator->Play(state);
}
