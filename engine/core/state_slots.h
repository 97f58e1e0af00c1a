#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// One state object per type, each made on first use and destroyed with the
// set, the newest first. Every subsystem keeps its state in a struct of its
// own .cpp and asks the running game's set for it, so nothing it remembers
// outlives the game that made it.
class StateSlots {
 public:
  StateSlots() = default;
  StateSlots(const StateSlots&) = delete;
  StateSlots& operator=(const StateSlots&) = delete;
  ~StateSlots() { Clear(); }

  template <class T>
  T& Get() {
    const size_t index = IndexOf<T>();
    if (index >= slots_.size()) slots_.resize(index + 1);
    Slot& slot = slots_[index];
    if (!slot.object) {
      slot.object = new T();
      slot.destroy = [](void* object) { delete static_cast<T*>(object); };
      made_.push_back(index);
    }
    return *static_cast<T*>(slot.object);
  }

  // Null while no T was made.
  template <class T>
  T* Find() const {
    const size_t index = IndexOf<T>();
    return index < slots_.size() ? static_cast<T*>(slots_[index].object) : nullptr;
  }

  // Destroys every object, the newest first. A destructor that asks for a
  // state already gone makes it again, and that one goes too.
  void Clear() {
    while (!made_.empty()) {
      const size_t index = made_.back();
      made_.pop_back();
      Slot& slot = slots_[index];
      void* object = slot.object;
      auto destroy = slot.destroy;
      slot.object = nullptr;
      if (object) destroy(object);
    }
  }

 private:
  struct Slot {
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;
  };

  // The numbering of the state types; it holds no state of any game.
  static size_t NextIndex();
  template <class T>
  static size_t IndexOf() {
    static const size_t index = NextIndex();
    return index;
  }

  std::vector<Slot> slots_;
  std::vector<size_t> made_;
};

}  // namespace engine
