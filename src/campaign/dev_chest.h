#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/economy/resource_id.h"

namespace drumfield {

// The development entry `--chest KIND`: once the lobby is up, a chest of
// that kind is handed out as a reward and its popup opened, so the opening
// can be watched and scripted (tapnode ChestTap) without earning one.
class DevChest {
 public:
  static constexpr const char* kFlag = "--chest";
  static constexpr const char* kUsage = "                 [--chest KIND]\n";
  static constexpr const char* kLobbyScene = "lobby";

  // "BigChest" -> BigChest; any name that is not a chest kind fails with `error`.
  static std::optional<ResourceId> Parse(std::string_view text, std::string& error);
  // Takes every "--chest VALUE" out of `args` (the last one counts). False
  // when the flag comes without a value.
  static bool Extract(std::vector<std::string>& args, std::optional<std::string>& value, std::string& error);
  // Hands the chest out the first time the lobby loads.
  static void Install(ResourceId chest);
};

}  // namespace drumfield
