#pragma once

namespace drumfield {

// The one live object of type T that the rest of the game reaches through
// `T::Instance()`. T registers itself when it wakes; the latest to register
// wins. It leaves only while it is still the registered one, so an old object
// torn down after its successor woke does not clear the successor.
template <class T>
class SingleInstance {
 public:
  // Null while no T is registered.
  static T* Instance() { return static_cast<T*>(registered_); }

  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

 protected:
  SingleInstance() = default;
  ~SingleInstance() { ReleaseInstance(); }

  void RegisterInstance() { registered_ = this; }
  void ReleaseInstance() {
    if (registered_ == this) registered_ = nullptr;
  }

 private:
  // Kept as the base, so the destructor compares without casting a half-destroyed T.
  static inline SingleInstance* registered_ = nullptr;
};

}  // namespace drumfield
