#pragma once
#include "src/framework/behaviours/common.h"

namespace drumfield {

// One pooled short-lived object of a battle (a projectile, a floating
// number). Its system hands it a record, then drives it once per frame
// until it is dismissed back to the pool.
template <class T>
class ObjectEntity : public Common {
 public:
  T Data{};

  // Takes `data` as this entity's record and sets the entity up from it.
  void Initialize(const T& data) {
    Data = data;
    Initialize();
  }

  virtual void UpdateTime(float deltaTime) = 0;
  virtual void Initialize() = 0;
};

}  // namespace drumfield
