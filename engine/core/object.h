#pragma once
#include <memory>

namespace engine {

// Base of everything the scene tree owns. Others keep `Weak` references,
// which read as empty once the object is gone.
class Object {
 public:
  struct Life {
    bool alive = true;
  };

  Object() : life_(std::make_shared<Life>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  std::weak_ptr<const Life> LifeToken() const { return life_; }

 private:
  std::shared_ptr<Life> life_;
};

// A reference that detects a destroyed object.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : ptr_(object) {
    if (object) life_ = static_cast<const Object*>(object)->LifeToken();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.Get())) {}

  T* Get() const {
    auto life = life_.lock();
    return life && life->alive ? ptr_ : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { *this = Weak(); }
  bool operator==(const Weak& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const Object::Life> life_;
};

}  // namespace engine
