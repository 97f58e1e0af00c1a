#pragma once
// A battle screen for the hand: a phone-sized window, a camera looking
// straight down at the field, the hand on its canvas, the markers in the
// field and a stand-in battle whose mana and front the test sets by hand.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/null_platform.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "src/battle/battle_core.h"
#include "src/battle/location_data.h"
#include "src/battle/unit_config.h"
#include "src/battle/units_config.h"
#include "src/battle_ui/battle_hand.h"
#include "src/battle_ui/battle_hand_host.h"
#include "src/battle_ui/drag_to_world.h"
#include "src/battle_ui/spawn_thumb.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/rx.h"
#include "src/tutorial/anchor.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/widgets.h"
#include "support/game_state.h"

namespace drumfield::testing {

// The battle as the hand sees it: a battle core of its own, whose clock
// stands still unless a test lets the frames' fixed steps move it.
class FakeHandHost : public BattleHandHost {
 public:
  BattleCore& Core() override { return *core; }
  engine::Node* SubTarget() const override { return subTarget; }

  // Deals the hand from the collection as it is now; an enemy far up the
  // field keeps the battle from ending by itself. A front row the test set
  // before stays.
  void StartBattle() {
    const int front = core->Location().battleFront;
    core = std::make_unique<BattleCore>();
    const UnitsData& cards = Units::Data();
    BattleSetup setup;
    setup.deck = cards.deck;
    setup.spells = cards.spellDeck;
    setup.levels = cards.levels;
    core->Start(setup, {}, 1);
    core->Location().Spawn({0, 120}, ResourceId::Goblin, 1, kEnemyTeam, {0, -1});
    core->Location().battleFront = front;
    given_ = core->GetMana();
  }
  LocationData& Location() { return core->Location(); }
  float Mana() const { return core->GetMana(); }
  void SetMana(float mana) {
    core->SpendMana(core->GetMana() - mana);
    given_ = mana;
  }
  // What the cards paid since the mana was last set.
  float Spent() const { return given_ - core->GetMana(); }
  // Plays `card` on the row before the leader's and lets its cooldown run
  // down to `left` seconds; the mana is as it was.
  void CoolDown(ResourceId card, float left) {
    const float mana = core->GetMana();
    core->SpendMana(-BattleCore::kMaxMana);
    EXPECT_FALSE(core->Play(card, {0, -4}));
    while (core->Card(card)->cooldown > left + 1e-4f) core->Step();
    SetMana(mana);
  }

  // A new one for every battle the test starts.
  std::unique_ptr<BattleCore> core = std::make_unique<BattleCore>();
  // Whether the frames' fixed steps move the battle on, as the battle scene's do.
  bool ticking = false;
  engine::Node* subTarget = nullptr;

 private:
  float given_ = BattleCore::kMaxMana;
};

// Steps the test's battle on every fixed step while no popup is open.
class HandBattleClock : public engine::Behaviour {
 public:
  FakeHandHost* host = nullptr;
  void FixedUpdate() override {
    PopupManager* popups = PopupManager::Instance();
    if (host && host->ticking && !(popups && popups->CurrentPopup())) host->core->Step();
  }
};

// One call of a card definition's act operation.
struct ActCall {
  ResourceId oid;
  int level;
  engine::Int2 cell;
};

class BattleHandTest : public ::testing::Test {
 protected:
  // 540 by 960 pixels: the 1080 by 1920 canvas at scale 0.5.
  static constexpr engine::Int2 kWindow{540, 960};
  // The camera looks straight down at (0, 0, kViewCenterRow) and shows
  // 60 pixels per cell.
  static constexpr float kViewCenterRow = 4;
  static constexpr float kPixelsPerCell = 60;

  void SetUp() override {
    engine::Application::ResetForTests();
    engine::Application::SetPlatform(MakePlatform());
    engine::PlatformLog::SetQuiet(true);
    engine::Text::SetMeasurerForTests(std::make_shared<engine::FixedWidthMeasurer>());
    engine::Input::Reset();
    Fresh();
    BattleHandHost::Register(&host);
    engine::Application::SetInputInjector([this] {
      auto input = std::exchange(pendingInput_, {});
      for (auto& feed : input) feed();
    });

    engine::Node* camNode = engine::Node::Create("Main Camera");
    camNode->transform.localPosition = {0, 10, kViewCenterRow};
    camera = camNode->AddBehaviour<engine::Camera>();
    camera->tilt = 90;
    camera->orthographicSize = float(kWindow.y) / 2 / kPixelsPerCell;

    worldNode = engine::Node::Create("World");
    worldNode->AddBehaviour<HandBattleClock>()->host = &host;
    AddBattleMarkers(worldNode);
    popupCanvas = Widgets::MakeCanvas("Popups", 10);
    popups = popupCanvas->AddBehaviour<PopupManager>();
    canvas = Widgets::MakeCanvas("Canvas");
  }

  // The window the battle is drawn in; no picture unless a test wants one.
  virtual std::unique_ptr<engine::Platform> MakePlatform() {
    auto platform = std::make_unique<engine::NullPlatform>();
    platform->SetWindowSize(kWindow);
    return platform;
  }

  void TearDown() override {
    for (auto& [id, act] : savedActs_) UnitsConfigInUse().Get(id)->act = act;
    for (auto& [id, mana] : savedPrices_) UnitsConfigInUse().Get(id)->manaPrice = mana;
    BattleHandHost::Register(nullptr);
    engine::Application::SetInputInjector(nullptr);
    engine::Input::Reset();
    engine::Application::ResetForTests();
    engine::Text::SetMeasurerForTests(nullptr);
    engine::PlatformLog::SetQuiet(false);
    Fresh();
  }

  static void Fresh() {
    testing_support::ResetGameState();
    LocalProfile{}.Reset();
    Units{}.Reset();
    PlayerResources{}.Reset();
    Statistics::ResetDataLink();
    Anchor::ResetAnchors();
  }

  // Starts the battle and builds the hand from the decks as they are now,
  // and lets it start.
  void BuildHand() {
    host.StartBattle();
    AddBattleHand(canvas);
    Frames(1);
  }

  // The card definition of `id` acts by recording the call and answering `result`.
  // The card `id` costs `mana` in this test, whatever the catalogue asks:
  // the hand's rules are tried on a price of the test's own.
  void PriceCard(ResourceId id, double mana) {
    auto definition = UnitsConfigInUse().Get(id);
    if (!savedPrices_.contains(id)) savedPrices_[id] = definition->manaPrice;
    definition->manaPrice = mana;
  }

  void RecordActs(ResourceId id, bool result = true) {
    auto definition = UnitsConfigInUse().Get(id);
    if (!savedActs_.contains(id)) savedActs_[id] = definition->act;
    definition->act = [this, result](BattleLocation& location, ResourceId oid, int level, engine::Int2 cell) {
      EXPECT_EQ(&location, static_cast<BattleLocation*>(&host.Location()));
      acts.push_back({oid, level, cell});
      return result;
    };
  }

  void Frames(int count, float dt = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine::Application::Step(dt);
  }

  // Window pixels of the ground point of cell (x, y), or of any ground point.
  static engine::Vec2 CellScreen(engine::Vec2 cell) {
    return {kWindow.x / 2.0f + cell.x * kPixelsPerCell, kWindow.y / 2.0f - (cell.y - kViewCenterRow) * kPixelsPerCell};
  }

  engine::Node* Card(const std::string& name) { return engine::Node::FindAnywhere("unit." + name); }
  SpawnThumb* Thumb(const std::string& name) {
    engine::Node* card = Card(name);
    return card ? card->GetBehaviour<SpawnThumb>() : nullptr;
  }
  DragToWorld* Drag(const std::string& name) {
    engine::Node* card = Card(name);
    return card ? card->GetBehaviour<DragToWorld>() : nullptr;
  }
  engine::Vec2 CardScreen(const std::string& name) {
    engine::Canvas::UpdateAllLayouts();
    auto* rt = engine::RectTransform::Of(Card(name));
    return engine::Canvas::Find(rt->node())->CanvasToScreen(rt->CanvasCenter());
  }

  // Mouse input the next frame sees (fed after the frame clears the last one's).
  void PointerDown(engine::Vec2 p) { Feed([p] { engine::Input::PointerDown(p); }); }
  void PointerMove(engine::Vec2 p) { Feed([p] { engine::Input::PointerMove(p); }); }
  void PointerUp(engine::Vec2 p) { Feed([p] { engine::Input::PointerUp(p); }); }
  void Feed(std::function<void()> input) { pendingInput_.push_back(std::move(input)); }

  // A whole mouse drag: press on the card, a few frames on the way, release at `to`.
  void DragCard(const std::string& name, engine::Vec2 to) {
    engine::Vec2 from = CardScreen(name);
    PointerDown(from);
    Frames(1);
    PointerMove((from + to) * 0.5f);
    Frames(1);
    PointerMove(to);
    Frames(2);
    PointerUp(to);
    Frames(1);
  }

  // A popup on the popup canvas, hidden until opened.
  void AddPopup(const std::string& name) {
    engine::Node* node = Widgets::MakeNode(name, popupCanvas);
    auto* panel = node->AddBehaviour<engine::Panel>();
    panel->kind = engine::Panel::Kind::Popup;
    panel->HideImmediately();
  }

  FakeHandHost host;
  std::vector<ActCall> acts;
  engine::Camera* camera = nullptr;
  engine::Node* worldNode = nullptr;
  engine::Node* canvas = nullptr;
  engine::Node* popupCanvas = nullptr;
  PopupManager* popups = nullptr;

 private:
  std::map<ResourceId, OnActAimed> savedActs_;
  std::map<ResourceId, double> savedPrices_;
  std::vector<std::function<void()>> pendingInput_;
};

}  // namespace drumfield::testing
