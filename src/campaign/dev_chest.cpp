#include "src/campaign/dev_chest.h"

#include <algorithm>
#include <functional>

#include "engine/app/runner.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/chests.h"
#include "src/economy/reward_collector.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/rx.h"
#include "src/ui/popup_manager.h"
#include "src/ui/rewards/chest_popup.h"
#include "src/ui/rewards/resource_bar.h"
#include "src/ui/rewards/reward_widgets.h"

namespace drumfield {
namespace {

constexpr engine::Vec2 kBarSize{300, 96};
constexpr float kBarTop = 60;
constexpr float kBarLeft = 40;
constexpr float kBarGap = 24;
constexpr ResourceId kBars[] = {ResourceId::Gold, ResourceId::Gem, ResourceId::Energy};

bool HasBehaviour(engine::Node& node, auto* tag) {
  using T = std::remove_pointer_t<decltype(tag)>;
  if (node.GetBehaviour<T>()) return true;
  for (auto& child : node.children()) {
    if (HasBehaviour(*child, tag)) return true;
  }
  return false;
}

// The current game's development chest: the kind asked for, whether the
// lobby listener is in, the chest the opener hands out and the popup it waits to open.
struct DevChestState {
  std::optional<ResourceId> requested;
  bool installed = false;
  ResourceId handing = ResourceId::None;
  std::optional<ChestConfig> popupPending;
};

DevChestState& TheDevChest() { return GameContext::Current().Get<DevChestState>(); }

// Waits for the lobby and the game, adds what the lobby does not have yet
// (the chest popup, counters to watch), then hands the chest out.
class DevChestOpener : public engine::Behaviour {
 public:
  static constexpr float kSettleSeconds = 1;

  std::function<void()> onHandedOut;

  void Update() override {
    waited_ += engine::Time::unscaledDeltaTime();
    if (done_ || !Game::IsInited() || waited_ < kSettleSeconds) return;
    const ResourceId chest = TheDevChest().handing;
    PopupManager* manager = PopupManager::Instance();
    // The lobby's own manager: one left from the splash does not count.
    if (!manager || !manager->node() || manager->node()->scene() != node()->scene()) return;
    done_ = true;
    engine::Node* canvas = manager->node();
    bool hasPopup = false;
    for (auto& popup : manager->AllPopups()) hasPopup = hasPopup || (popup && popup->name() == ChestPopup::kName);
    // Asked before the popups are added: the chest popup has a bar of its own.
    const bool hasBars = HasBehaviour(*canvas, static_cast<ResourceBar*>(nullptr));
    if (!hasPopup) RewardWidgets::AddRewardPopups(canvas);
    if (!hasBars) {
      float x = kBarLeft;
      for (ResourceId id : kBars) {
        ResourceBar* bar = RewardWidgets::MakeResourceBar(canvas, "Dev" + ResourceIdName(id) + "Bar", id, kBarSize);
        auto* rect = engine::RectTransform::Of(bar->node());
        rect->SetAnchors({0, 1}, {0, 1});
        rect->pivot = {0, 1};
        rect->anchoredPosition = {x, -kBarTop};
        x += kBarSize.x + kBarGap;
      }
    }
    manager->GetAllHolders();
    // The lobby's queue opens the popup when it has one; otherwise it opens here.
    engine::Weak<PopupManager> weakManager = manager;
    Rx::WaitOnce(Chests::MSG_OPEN_CHEST, [weakManager](const std::any& data) {
      TheDevChest().popupPending = std::any_cast<ChestConfig>(data);
    });
    engine::PlatformLog::Info("Development chest: " + ResourceIdName(chest) + " in " + canvas->name());
    if (onHandedOut) onHandedOut();
    RewardCollector::TakeReward({chest, 1});
  }

  void LateUpdate() override {
    std::optional<ChestConfig>& pending = TheDevChest().popupPending;
    if (!pending) return;
    PopupManager* manager = PopupManager::Instance();
    if (manager && !manager->CurrentPopup()) {
      engine::PlatformLog::Info("Development chest: opening its popup");
      manager->OpenPopup(ChestPopup::kName, *pending);
    }
    pending.reset();
  }

 private:
  bool done_ = false;
  float waited_ = 0;
};

}  // namespace

std::optional<ResourceId> DevChest::Parse(std::string_view text, std::string& error) {
  const auto id = ParseResourceId(text);
  if (id && ChestsConfig::DefaultChests().ContainsKey(*id)) return id;
  std::string known;
  for (ResourceId kind : ChestsConfig::DefaultChests().Keys()) known += (known.empty() ? "" : ", ") + ResourceIdName(kind);
  error = std::string(kFlag) + ": '" + std::string(text) + "' is not a chest (chests: " + known + ")";
  return std::nullopt;
}

bool DevChest::Extract(std::vector<std::string>& args, std::optional<std::string>& value, std::string& error) {
  return engine::TakeOption(args, kFlag, value, error);
}

void DevChest::Install(ResourceId chest) {
  DevChestState& state = TheDevChest();
  state.requested = chest;
  if (state.installed) return;
  state.installed = true;
  // The listener stays registered (the manager walks its list while calling
  // it); it hands out one chest per run, the lobby after a battle is the real one.
  engine::SceneManager::AddLoadedListener([](engine::Scene& scene) {
    std::optional<ResourceId>& pending = TheDevChest().requested;
    if (!pending) return;
    std::string name = scene.name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name.find(kLobbyScene) == std::string::npos) return;
    // A lobby that is left at once (sent on to the splash first) takes its
    // opener with it; the next lobby gets a new one.
    engine::Node::Create("DevChest")->AddBehaviour<DevChestOpener>()->onHandedOut = [] {
      TheDevChest().requested.reset();
    };
    TheDevChest().handing = *pending;
  });
}

}  // namespace drumfield
