#pragma once
#include <string>

#include "src/framework/core/hash_table.h"

namespace drumfield {

// Named string parameters of an event, in the order they were added.
using AnalyticsParameters = HashTable<std::string, std::string>;

// An outside analytics service that takes the game's events.
class AnalyticsProvider {
 public:
  virtual ~AnalyticsProvider() = default;
  virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

}  // namespace drumfield
