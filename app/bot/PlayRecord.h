#pragma once
#include <string>
#include <vector>

// What happened in one autoplay run, for the progress line, the summary and the report.
class PlayRecord {
  public:
    struct Purchase {
        float time = 0.0f;  // game seconds
        std::string name;
        float price = 0.0f;
    };
    struct Sample {
        float time = 0.0f;
        float money = 0.0f;
    };

    // Seconds of game time between two samples of the balance.
    static constexpr float SampleInterval = 2.0f;

    explicit PlayRecord(float startMoney);

    // Called every frame: keeps a sample of the balance every SampleInterval.
    void Observe(float time, float money);
    void NotePurchase(float time, std::string name, float price, float moneyAfter);
    void NoteDeliveries(int byRider, int toBuildings);
    void NoteFinished(float time) { finishTime_ = time; }
    void NoteMissing(std::vector<std::string> sites) { missing_ = std::move(sites); }
    // A panel button the bot looked for and did not find: what it sells stays unbought.
    void NoteMissingButton(const std::string& button) { missing_.push_back("no button " + button); }

    float StartMoney() const { return startMoney_; }
    float Money() const { return money_; }
    float Time() const { return time_; }
    float Spent() const { return spent_; }
    // Everything that came in: what is left plus what was spent, less what there was at the start.
    float Earned() const { return money_ + spent_ - startMoney_; }
    int RiderDeliveries() const { return riderDeliveries_; }
    int Deliveries() const { return deliveries_; }
    // Negative while the town is not finished.
    float FinishTime() const { return finishTime_; }
    bool Finished() const { return finishTime_ >= 0.0f; }
    const std::vector<Purchase>& Purchases() const { return purchases_; }
    const std::vector<Sample>& Samples() const { return samples_; }
    const std::vector<std::string>& Missing() const { return missing_; }

  private:
    float startMoney_;
    float money_;
    float time_ = 0.0f;
    float spent_ = 0.0f;
    int riderDeliveries_ = 0;
    int deliveries_ = 0;
    float finishTime_ = -1.0f;
    std::vector<Purchase> purchases_;
    std::vector<Sample> samples_;
    std::vector<std::string> missing_;
};

// "mm:ss" of game time (hours count on in minutes: "75:02").
std::string GameClock(float seconds);
