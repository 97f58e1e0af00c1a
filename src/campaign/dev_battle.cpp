/*
 * Turns a typed WORLD:X,Y into the battle the game opens with. Parse checks the form and the
 * world's name, and Resolve also loads the world to see that the cell has a battle. SetPending
 * leaves a request in the game's context, where SceneAfterStartUp takes it, fills the current
 * battle from the cell and names the next scene. Parse and Resolve report failure through `error`;
 * at start-up a missing cell is logged and the fallback scene is used.
 */
#include "src/campaign/dev_battle.h"

#include <charconv>

#include "engine/app/runner.h"
#include "engine/core/log.h"
#include "src/campaign/world_data.h"
#include "src/campaign/world_map.h"
#include "src/framework/modules/game_context.h"

namespace drumfield {
namespace {

constexpr const char* kFormatHint = " (expected WORLD:X,Y, for example Grimwald:0,0)";

bool ParseInt(std::string_view text, int& out) {
  if (!text.empty() && text.front() == '+') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up, or "3x" would pass as 3. "-3" is accepted, while an empty
  // text, " 3" and a number too large for an int are refused.
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

struct PendingBattle {
  std::optional<DevBattle::Request> request;
};

std::optional<DevBattle::Request>& PendingRequest() { return GameContext::Current().Get<PendingBattle>().request; }

}  // namespace

void DevBattle::SetPending(std::optional<Request> request) { PendingRequest() = request; }
const std::optional<DevBattle::Request>& DevBattle::Pending() { return PendingRequest(); }

std::optional<DevBattle::Request> DevBattle::Parse(std::string_view text, std::string& error) {
  const std::string quoted = "'" + std::string(text) + "'";
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    error = "--battle " + quoted + " has no world name" + kFormatHint;
    return std::nullopt;
  }
  const std::string_view worldName = text.substr(0, colon);
  const std::string_view cellText = text.substr(colon + 1);
  const size_t comma = cellText.find(',');
  Request request;
  // The missing comma is tested first, so the substr calls only run with a real position. A third
  // number fails too: "1,2,3" leaves "2,3" for y.
  if (comma == std::string_view::npos || !ParseInt(cellText.substr(0, comma), request.cell.x) ||
      !ParseInt(cellText.substr(comma + 1), request.cell.y)) {
    error = "--battle " + quoted + " needs a cell of two whole numbers" + kFormatHint;
    return std::nullopt;
  }
  // Names must match exactly: a case-insensitive match would accept names the
  // asset paths do not know.
  std::optional<WorldId> world;
  for (const auto& entry : EnumEntries<WorldId>()) {
    // None is an entry of the enum but not a world, so its name is refused like an unknown one.
    if (entry.name == worldName && entry.value != WorldId::None) world = entry.value;
  }
  if (!world) {
    std::string known;
    for (const auto& entry : EnumEntries<WorldId>()) {
      if (entry.value == WorldId::None) continue;
      known += (known.empty() ? "" : ", ") + std::string(entry.name);
    }
    error = "--battle: unknown world '" + std::string(worldName) + "' (worlds: " + known + ")";
    return std::nullopt;
  }
  request.world = *world;
  return request;
}

std::optional<DevBattle::Request> DevBattle::Resolve(std::string_view text, std::string& error) {
  auto request = Parse(text, error);
  // Parse has already put the reason in `error`.
  if (!request) return std::nullopt;
  const std::string worldName = EnumName(request->world);
  std::optional<WorldData> data = WorldData::Load(request->world);
  if (!data) {
    error = "--battle: the world " + worldName + " has no map yet (no " + WorldData::AssetPath(request->world) +
            ")";
    return std::nullopt;
  }
  if (!data->FindBattleCell(request->cell)) {
    error = "--battle: " + worldName + " has no battle cell at " + std::to_string(request->cell.x) + "," +
            std::to_string(request->cell.y);
    return std::nullopt;
  }
  return request;
}

bool DevBattle::Extract(std::vector<std::string>& args, std::optional<std::string>& value, std::string& error) {
  return engine::TakeOption(args, kFlag, value, error);
}

std::string DevBattle::SceneAfterStartUp(const std::string& fallback) {
  std::optional<Request>& pending = PendingRequest();
  if (!pending) return fallback;
  // `pending` refers to the stored request itself, so the values are copied out before the reset
  // clears it.
  const Request request = *pending;
  pending.reset();  // once per run: the lobby after the battle is the real one
  std::optional<WorldData> data = WorldData::Load(request.world);
  // A world that does not load and a cell without a battle both end up as null here, so one check
  // below covers them.
  const WorldCellData* cell = data ? data->FindBattleCell(request.cell) : nullptr;
  const std::string where =
      EnumName(request.world) + " " + std::to_string(request.cell.x) + "," + std::to_string(request.cell.y);
  if (!cell) {
    engine::PlatformLog::Error("Development battle " + where + ": the cell is gone; going to the lobby");
    return fallback;
  }
  // Filled in before the scene's name is returned, so the battle's data is in place when the
  // caller moves on.
  WorldData::FillCurrentBattle(WorldMap::Data(), *cell);
  std::string enemies;
  for (const auto& e : cell->enemies) {
    enemies += (enemies.empty() ? "" : ", ") + EnumName(e.unit) + " L" + std::to_string(e.level) + " x" +
               std::to_string(e.count);
  }
  engine::PlatformLog::Info("Development battle " + where + ": " + std::to_string(cell->totalChunks) +
                            " pieces, enemies: " + enemies);
  return kGameplayScene;
}

}  // namespace drumfield
