#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/world_id.h"

namespace drumfield {

// The development entry `--battle WORLD:X,Y`: the run starts up as usual,
// then goes straight into the battle of that map cell instead of the lobby.
class DevBattle {
 public:
  static constexpr const char* kFlag = "--battle";
  static constexpr const char* kUsage = "                 [--battle WORLD:X,Y]\n";
  static constexpr const char* kGameplayScene = "gameplay";

  struct Request {
    WorldId world = WorldId::None;
    engine::Int2 cell;
    bool operator==(const Request&) const = default;
  };

  // "Grimwald:0,0" -> Grimwald, (0, 0). On failure `error` says why.
  static std::optional<Request> Parse(std::string_view text, std::string& error);
  // Parse, and the world's file has a battle cell there.
  static std::optional<Request> Resolve(std::string_view text, std::string& error);
  // Takes every "--battle VALUE" out of `args` (the last one counts). False
  // when the flag comes without a value.
  static bool Extract(std::vector<std::string>& args, std::optional<std::string>& value, std::string& error);

  // The battle the current game opens with, if any.
  static void SetPending(std::optional<Request> request);
  static const std::optional<Request>& Pending();

  // Where the splash goes once the game has started: with a pending battle
  // the campaign's current-battle fields are filled from its cell and the
  // battle scene is next; otherwise `fallback`.
  static std::string SceneAfterStartUp(const std::string& fallback);
};

}  // namespace drumfield
