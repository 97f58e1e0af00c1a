#pragma once
#include <any>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// A Common whose model has a known type T.
template <class T>
class CommonWithModel : public Common, public IPropagationTaker {
 public:
  using ModelType = T;

  // Null while there is no model; a model of another type is the caller's fault.
  T* model() {
    if (!modelObject.has_value()) return nullptr;
    T* typed = std::any_cast<T>(&modelObject);
    if (!typed) {
      throw std::runtime_error(GetSignature() + " holds a model that is not a " + engine::TypeName<T>());
    }
    return typed;
  }
  T* Model() { return model(); }

  void TakePropagation(const std::any& value) override {
    if (std::any_cast<T>(&value)) {
      Populate(value);
    } else {
      Populate();
    }
  }

  // Like Common::Propagate, but some behaviour of the node must take it.
  void Propagate(const T& value) {
    if (!node()) return;
    auto takers = node()->template GetBehaviours<IPropagationTaker>();
    if (takers.empty()) {
      engine::PlatformLog::Error(GetSignature() + " propagated a " + engine::TypeName<T>() + " nobody takes");
      return;
    }
    std::any boxed = value;
    for (auto* taker : takers) taker->TakePropagation(boxed);
  }
  using Common::Propagate;
};

}  // namespace drumfield
