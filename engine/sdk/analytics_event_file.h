#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Where the analytics stand-ins deliver: analytics.jsonl in the persistent
// folder, one JSON object per event ({"time", "provider", "name",
// "parameters"}), so a designer can read a play session. Nothing leaves the
// machine.
class AnalyticsEventFile {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  // Appends one line; nothing while turned off. A failed write is dropped:
  // analytics never stops the game.
  static void Append(const std::string& provider, const std::string& name, const Parameters& parameters);
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
};

}  // namespace engine
