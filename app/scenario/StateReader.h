#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class GameSession;

namespace scenario {

// Reads the running game's state by path ("money", "building.4.needPizza", ...). A path that
// names nothing reads as null, never as an error.
class StateReader {
  public:
    explicit StateReader(GameSession& session);

    nlohmann::json Read(std::string_view path) const;
    // Every path at once, as one flat object (file texts only through "file.NAME").
    nlohmann::ordered_json DumpAll() const;

    // Clicks that a player's press would not have done, reported with the next dump.
    void NoteIgnoredClick(std::string what) { ignoredClicks_.push_back(std::move(what)); }
    std::vector<std::string> TakeIgnoredClicks();

  private:
    using Reader = std::function<nlohmann::json()>;
    void AddFixedPaths();
    void AddSitePaths();
    void AddStaffPaths();
    void AddGaragePaths();
    std::vector<std::string> DynamicPaths() const;

    GameSession* session_;
    std::vector<std::pair<std::string, Reader>> readers_;
    std::vector<std::string> ignoredClicks_;
};

}  // namespace scenario
