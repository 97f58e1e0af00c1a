#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of actions run in the order they were added (button clicks, slider
// changes). Actions added or removed while it fires take effect next time.
template <class... Args>
class UiEvent {
 public:
  using Action = std::function<void(Args...)>;

  int AddListener(Action action) {
    listeners_.push_back({++lastId_, std::move(action)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& l : snapshot) l.action(args...);
  }

 private:
  struct Listener {
    int id;
    Action action;
  };
  std::vector<Listener> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
