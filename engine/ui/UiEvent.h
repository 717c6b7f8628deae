#pragma once
#include <functional>
#include <utility>
#include <vector>

// A list of parameterless listeners, as a button's click event.
class UiEvent {
  public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }
    // Listeners may add or remove listeners; the call still reaches exactly those present when it began.
    void Invoke() const;

  private:
    std::vector<Listener> listeners_;
};
