#pragma once
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/Offer.h"
#include "app/bot/PlayRecord.h"
#include "app/bot/TownView.h"
#include "app/drive/Steering.h"

class Building;
class Game;
struct BuiltBuilding;
class Transform;

// Plays the game as a player would, with the joystick and the panels' buttons only: fills up at
// the pizza shop, delivers to the nearest asking building while it carries pizzas, picks up
// loose money, empties the caravan RV's till when it is full, and buys the cheapest thing for
// sale as soon as the balance covers it. Keeps a record of the run.
class AutoplayBot {
  public:
    AutoplayBot(Game& game, float frameTime);

    // One frame: steers or presses a button, runs the game's frame, then notes what changed.
    void Step();

    const PlayRecord& Record() const { return record_; }
    // Everything is bought; the record holds the moment.
    bool TownFinished() const { return record_.Finished(); }
    // Offers still for sale, available or not.
    std::size_t OffersLeft() const { return forSale_.size(); }

  private:
    struct Task {
        enum class Kind { Wait, Load, Deliver, Buy, CollectTill, CollectMoney };
        Kind kind = Kind::Wait;
        drive::SiteZone zone;
        std::string key;  // what is set aside for a while when the task fails
        Building* building = nullptr;
        Transform* money = nullptr;
        Offer offer;
        std::size_t press = 0;  // the panel offer's next button
        float startedAt = 0.0f;
        float arrivedAt = -1.0f;  // standing in the zone since; -1 on the way
        float until = -1.0f;      // a wait's end, or a linger after the work is done
        bool leaving = false;     // driving off the site to enter it afresh
        bool reentered = false;
    };
    enum class Outcome { Going, Done, Failed };

    void Observe();
    void NoteDeliveries();
    void NotePurchases(const std::vector<Offer>& offers);
    // The next errand: a purchase that is paid for, else the first of the errands below that
    // has something to do, else a short wait.
    void Decide();
    std::optional<Task> Delivery();
    std::optional<Task> TillCollection();
    std::optional<Task> MoneyForNextPurchase();
    std::optional<Task> Loading();
    std::optional<Task> MoneyNearby();
    std::optional<Task> Purchase(const std::vector<Offer>& offers) const;
    const Offer* Cheapest(const std::vector<Offer>& offers) const;
    const BuiltBuilding* NearestAsking() const;
    Transform* NearestMoney(float radius) const;
    Task Start(Task::Kind kind, drive::SiteZone zone, std::string key);
    // The stuck watch starts afresh from where the rider is now.
    void ResetProgress();

    Outcome Act(Task& task);
    // Drives into the task's zone: Going on the way, Failed when stuck, Done once there.
    Outcome Travel(Task& task);
    // A point just off the zone, on the street side.
    drive::SiteZone AwayFrom(const drive::SiteZone& zone) const;
    // The site did not react to the rider standing there: drive off and in again, once.
    Outcome Reenter(Task& task);
    Outcome Load(Task& task);
    Outcome Deliver(Task& task);
    Outcome Buy(Task& task);
    Outcome Press(Task& task);
    Outcome AfterPurchase(Task& task);
    Outcome CollectTill(Task& task);
    Outcome CollectMoney(Task& task);
    void SetAside(const std::string& key, float seconds);
    bool IsSetAside(const std::string& key) const;

    Game* game_;
    float frameTime_;
    TownView view_;
    drive::Steering steering_;
    PlayRecord record_;
    std::optional<Task> task_;
    std::vector<Offer> forSale_;
    double listedAtSpent_ = 0.0;              // the money spent when forSale_ was listed
    std::map<std::string, float> setAside_;   // key -> game time it may be tried again
    std::vector<const Building*> buildings_;  // the town's, in its order
    std::vector<int> lastNeed_;               // per building, to count the pizzas handed over
    int lastStack_ = 0;
    long frame_ = 0;
    glm::vec3 lastMovedFrom_{0.0f};
    float lastMovedAt_ = 0.0f;
};
