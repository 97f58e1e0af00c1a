/*
 * Checks how the hand tells the player that a card cannot be played: a toast, a red price and a
 * shake for a refused press, and a tag over the field while a spell is dragged. Pointer input goes
 * through the fixture's frames to the real cards, while a listener collects the toasts. The last
 * test needs no battle and reads the language files themselves.
 */
#include "src/battle_ui/card_refusal_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "src/battle_ui/drag_popover.h"
#include "src/battle_ui/hand_fixture.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/modules/rx.h"
#include "src/framework/text/localization.h"
#include "src/ui/toast_event.h"

namespace drumfield::testing {
namespace {

using R = ResourceId;

// Adds a record of toast messages to the hand fixture. The listener captures this object, so it is
// unsubscribed before the rest is torn down.
class CardRefusalTest : public BattleHandTest {
 protected:
  void SetUp() override {
    BattleHandTest::SetUp();
    toastListener_ = Rx::Subscribe(ToastEvent::kMessageKey, [this](const std::any& data) {
      // The pointer form of any_cast gives null for a payload of another type, which is then
      // skipped instead of throwing.
      if (auto* event = std::any_cast<ToastEvent>(&data)) toasts.push_back(event->message);
    });
  }
  void TearDown() override {
    Rx::Unsubscribe(toastListener_);
    BattleHandTest::TearDown();
  }
  // Queued input reaches the cards in the next frame, so press and release get a frame each. The
  // point is taken once, so a card that starts to shake does not move the release.
  void Press(const std::string& name) {
    const engine::Vec2 at = CardScreen(name);
    PointerDown(at);
    Frames(1);
    PointerUp(at);
    Frames(1);
  }
  // Alpha is left out of the comparison.
  static bool IsRed(engine::Rgba c) {
    return c.r == SpawnThumb::kRefusedPriceColor.r && c.g == SpawnThumb::kRefusedPriceColor.g &&
           c.b == SpawnThumb::kRefusedPriceColor.b;
  }

  std::vector<std::string> toasts;

 private:
  RxListenerPtr toastListener_;
};

TEST_F(CardRefusalTest, ARefusedPressShakesTheCardFlashesItsPriceAndSaysWhy) {
  struct Case {
    const char* what;
    float mana;
    float cooldown;
    CardRefusal reason;
  };
  for (Case c : {Case{"too little mana", 1, 0, CardRefusal::NotEnoughMana},
                 Case{"cooling down", 8, 3, CardRefusal::Recharging},
                 Case{"both: the wait comes first", 1, 3, CardRefusal::Recharging}}) {
    SCOPED_TRACE(c.what);
    PriceCard(R::Archer, 2);
    BuildHand();
    toasts.clear();
    // The card is really played and the battle stepped until this many seconds remain. SetMana()
    // then fixes the mana for the case and restarts the count behind Spent().
    if (c.cooldown > 0) host.CoolDown(R::Archer, c.cooldown);
    host.SetMana(c.mana);
    SpawnThumb* archer = Thumb("Archer");  // costs 2
    const engine::Rgba ownColor = archer->price->color;
    Press("Archer");
    EXPECT_EQ(toasts, std::vector<std::string>{Localization::Translate(CardRefusalTextKey(c.reason))});
    EXPECT_TRUE(IsRed(archer->price->color));
    EXPECT_FLOAT_EQ(host.Spent(), 0);
    Frames(3);
    EXPECT_NE(archer->node()->transform.localRotationZ, 0) << "the card shakes";
    // The cast drops a part frame, so two more are added: a shake of 0.33 s would be 19.8 frames,
    // cut to 19 and run for 21.
    Frames(int(SpawnThumb::kShakeSeconds * 60) + 2);
    EXPECT_FLOAT_EQ(archer->node()->transform.localRotationZ, 0);
    EXPECT_FALSE(IsRed(archer->price->color));
    EXPECT_EQ(archer->price->color.r, ownColor.r);
    // Cards are found by name anywhere in the scene, so the old hand must be gone before the next
    // case builds its own, or the lookup could return the earlier card.
    engine::Node::Destroy(canvas);
    Frames(1);
    canvas = Widgets::MakeCanvas("Canvas");
  }
}

// The battle knows there is nothing under a spell before it acts; a unit's
// act that turns its cell down is only heard.
TEST_F(CardRefusalTest, ASpellWithNothingUnderItSaysSoAUnitOnlySounds) {
  struct Case {
    R card;
    bool toast;
    size_t acts;
  };
  for (Case c : {Case{R::MeteorFall, true, 0}, Case{R::Peasant, false, 1}}) {
    SCOPED_TRACE(ResourceIdName(c.card));
    BuildHand();
    toasts.clear();
    RecordActs(c.card, false);
    // The battle's only enemy stands at row 120, so cell (0, 6) is empty for the spell as well as
    // for the unit.
    DragCard(ResourceIdName(c.card), CellScreen({0, 6}));
    ASSERT_EQ(acts.size(), c.acts);
    if (c.toast) {
      EXPECT_EQ(toasts, std::vector<std::string>{Localization::Translate(CardRefusalTextKey(CardRefusal::NoTarget))});
    } else {
      EXPECT_TRUE(toasts.empty());
    }
    // The unit's act ran and answered false, yet it costs nothing either.
    EXPECT_FLOAT_EQ(host.Spent(), 0);
    acts.clear();
    engine::Node::Destroy(canvas);
    Frames(1);
    canvas = Widgets::MakeCanvas("Canvas");
  }
}

TEST_F(CardRefusalTest, TheSpellTagShowsOverAnyFieldCellAndSaysWhatIsUnderIt) {
  BuildHand();
  DragPopover* popover = DragPopover::Instance();
  ASSERT_NE(popover, nullptr);
  struct Case {
    const char* what;
    bool enemyThere;
    std::string text;
  };
  // Both cases share one battle and the goblin stays once spawned, so the empty ground has to come
  // first.
  const Case cases[] = {{"empty ground", false, Localization::Translate(CardRefusalTextKey(CardRefusal::NoTarget))},
                        {"a goblin", true, "x1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.enemyThere) host.Location().Spawn({0, 6}, R::Goblin, 1, kEnemyTeam, {0, -1});
    const engine::Vec2 to = CellScreen({0, 6});
    // The drag is spelled out instead of using DragCard(), because the tag must be read before the
    // button is released.
    PointerDown(CardScreen("MeteorFall"));
    Frames(1);
    PointerMove(to);
    Frames(2);
    EXPECT_TRUE(popover->IsShown());
    EXPECT_EQ(popover->targetsText->text(), c.text);
    PointerUp(to);
    Frames(1);
    EXPECT_FALSE(popover->IsShown()) << "the tag outlived the drag";
  }
  // A unit card never shows it.
  PointerDown(CardScreen("Peasant"));
  Frames(1);
  PointerMove(CellScreen({0, 2}));
  Frames(2);
  EXPECT_FALSE(popover->IsShown());
  PointerUp(CellScreen({0, 2}));
  Frames(1);
}

// Reads the files directly rather than through Localization, so a missing key cannot be hidden by
// the way a lookup handles it. A new refusal reason has to be added to the list here by hand.
TEST(CardRefusalTexts, EveryReasonIsWrittenInEveryShippedLanguage) {
  for (const char* code : {"en-US", "ru-RU"}) {
    std::ifstream in(std::string(DRUMFIELD_ASSETS_DIR) + "/Localization/" + code + ".json");
    std::stringstream text;
    text << in.rdbuf();
    const auto file = Json::parse(text.str());
    for (CardRefusal reason : {CardRefusal::NotEnoughMana, CardRefusal::Recharging, CardRefusal::NoTarget}) {
      const char* key = CardRefusalTextKey(reason);
      ASSERT_TRUE(file.contains(key)) << code << " " << key;
      EXPECT_NE(file[key].get<std::string>(), "") << code << " " << key;
    }
  }
}

}  // namespace
}  // namespace drumfield::testing
