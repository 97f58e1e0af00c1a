/*
 * Checks the tree of attention counts kept under dotted paths, and the badges that display it.
 * Recording a type under a path also counts it for every shorter path made of whole parts, and a
 * lookup returns the total, the count per type and the highest type. Marks do not watch the tree:
 * they read it when they start and again when an update message arrives. So a test first changes
 * the tree, then sends the message, then looks at the badges. The tree is shared by all tests, and
 * both fixtures clear it first.
 */
#include "src/tutorial/attention.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "src/framework/modules/rx.h"
#include "src/tutorial/attention_mark.h"
#include "src/ui/widgets/widgets.h"
#include "support/engine_fixture.h"

namespace drumfield {
namespace {

constexpr const char* kPeasant = "cards.hero.Peasant";
// Shares only the part "cards" with the Peasant's path, so the two counts meet there and nowhere
// deeper.
constexpr const char* kMeteorFall = "cards.spell.MeteorFall";

// Needs no engine, as these tests touch only the tree and the messages; the marks have a fixture
// of their own.
class AttentionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Attention::ClearAttentions();
  }
};

TEST_F(AttentionTest, EveryPrefixCountsWhatLiesBelowIt) {
  Attention::MakeAttention(kPeasant, AttentionType::Upgrade);
  for (const char* path : {"cards", "cards.hero", kPeasant}) {
    AttentionData data = Attention::CheckAttention(path);
    EXPECT_EQ(data.totalCount, 1) << path;
    EXPECT_EQ(data.attented[AttentionType::Upgrade], 1) << path;
    EXPECT_EQ(data.mainAttentionType, AttentionType::Upgrade) << path;
  }

  // Now "cards" counts 2, one of each type, while "cards.hero" and "cards.spell" stay at 1 each.
  Attention::MakeAttention(kMeteorFall, AttentionType::Unlock);
  AttentionData cards = Attention::CheckAttention("cards");
  EXPECT_EQ(cards.totalCount, 2);
  EXPECT_EQ(cards.attented[AttentionType::Upgrade], 1);
  EXPECT_EQ(cards.attented[AttentionType::Unlock], 1);
  EXPECT_EQ(Attention::CheckAttention("cards.hero").totalCount, 1);
  EXPECT_EQ(Attention::CheckAttention("cards.hero").mainAttentionType, AttentionType::Upgrade);
  EXPECT_EQ(Attention::CheckAttention("cards.spell").totalCount, 1);
  EXPECT_EQ(Attention::CheckAttention(kMeteorFall).mainAttentionType, AttentionType::Unlock);
  // Only whole parts are prefixes.
  EXPECT_EQ(Attention::CheckAttention("card").totalCount, 0);
  EXPECT_EQ(Attention::CheckAttention("cards.hero.Peas").totalCount, 0);

  // The same card marked twice counts twice.
  Attention::MakeAttention(kPeasant, AttentionType::Upgrade);
  // The Peasant's own path goes from 1 to 2, and "cards" from 2 to 3 with the meteor's record
  // included.
  EXPECT_EQ(Attention::CheckAttention(kPeasant).totalCount, 2);
  EXPECT_EQ(Attention::CheckAttention("cards").totalCount, 3);
}

TEST_F(AttentionTest, TheHighestTypeBelowAPathIsItsMainType) {
  struct Case {
    std::vector<std::pair<std::string, AttentionType>> recorded;
    AttentionType main;
  };
  // Warning outranks Unlock, and Unlock outranks Upgrade. The first two cases swap the order of
  // recording to show that the last record does not simply win, and the third puts both types on
  // the same path.
  const std::vector<Case> cases = {
      {{{kPeasant, AttentionType::Unlock}, {"cards.hero.Paladin", AttentionType::Upgrade}}, AttentionType::Unlock},
      {{{kPeasant, AttentionType::Upgrade}, {"cards.hero.Paladin", AttentionType::Unlock}}, AttentionType::Unlock},
      {{{kPeasant, AttentionType::Upgrade}, {kPeasant, AttentionType::Unlock}}, AttentionType::Unlock},
      {{{kPeasant, AttentionType::Warning}, {"cards.hero.Paladin", AttentionType::Unlock}}, AttentionType::Warning},
      {{{kPeasant, AttentionType::Upgrade}, {"cards.hero.Paladin", AttentionType::Upgrade}}, AttentionType::Upgrade},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    Attention::ClearAttentions();
    for (const auto& [path, type] : cases[i].recorded) Attention::MakeAttention(path, type);
    AttentionData hero = Attention::CheckAttention("cards.hero");
    EXPECT_EQ(hero.mainAttentionType, cases[i].main) << "case " << i;
    // Both records count even where they lie on one path, as in the third case.
    EXPECT_EQ(hero.totalCount, 2) << "case " << i;
    EXPECT_EQ(Attention::CheckAttention("cards").mainAttentionType, cases[i].main) << "case " << i;
  }
}

TEST_F(AttentionTest, CheckingAnUnrecordedPathReadsEmptyAndStoresNothing) {
  Attention::MakeAttention(kPeasant, AttentionType::Upgrade);
  const size_t stored = Attention::Attentions().Count();
  // The last path lies below a recorded one: counts pass up to the prefixes and never down to
  // longer paths.
  for (const char* path : {"cards.hero.Knight", "glorypath", "", "cards.hero.Peasant.more"}) {
    AttentionData data = Attention::CheckAttention(path);
    EXPECT_EQ(data.totalCount, 0) << path;
    EXPECT_EQ(data.mainAttentionType, AttentionType::None) << path;
    EXPECT_TRUE(data.attented.empty()) << path;
    // A lookup that inserted a missing key would let mere checks grow the tree.
    EXPECT_FALSE(Attention::Attentions().ContainsKey(path)) << path;
  }
  EXPECT_EQ(Attention::Attentions().Count(), stored);
}

TEST_F(AttentionTest, ClearingEmptiesTheWholeTree) {
  Attention::MakeAttention(kPeasant, AttentionType::Upgrade);
  Attention::MakeAttention("glorypath.100.free", AttentionType::Unlock);
  Attention::ClearAttentions();
  EXPECT_TRUE(Attention::Attentions().empty());
  EXPECT_EQ(Attention::CheckAttention("cards").totalCount, 0);
  EXPECT_EQ(Attention::CheckAttention("glorypath").mainAttentionType, AttentionType::None);
}

TEST_F(AttentionTest, UpdatingAllMarksIsHeardUnderBothNamesWithoutPayload) {
  std::vector<bool> payloads;
  Rx::Subscribe(Attention::MSG_UPDATE_ALL, [&](const std::any& data) { payloads.push_back(data.has_value()); });
  Rx::Subscribe("AttentionUpdate", [&](const std::any& data) { payloads.push_back(data.has_value()); });
  Attention::UpdateAllMarks();
  // One entry for each of the two names, so a single update is published twice. False means that
  // the message carried no data.
  EXPECT_EQ(payloads, (std::vector<bool>{false, false}));
}

// Gives the marks a canvas and a button to sit on. It starts the engine fixture because a mark is
// a behaviour that needs frames to run.
class AttentionMarkTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Attention::ClearAttentions();
    canvas = Widgets::MakeCanvas("Canvas");
    button = Widgets::MakeNode("CardsButton", canvas);
  }
  void TearDown() override {
    EngineTest::TearDown();
  }
  // Which badges show, as "upgrade", "add", "warning".
  static std::vector<std::string> Shown(const AttentionMark* mark) {
    // Reads each badge's own active flag, whatever the state of its parents. The names come in a
    // fixed order, so whole lists can be compared and an extra badge shows up as well.
    std::vector<std::string> shown;
    if (mark->upgrade->activeSelf()) shown.push_back("upgrade");
    if (mark->add->activeSelf()) shown.push_back("add");
    if (mark->warning->activeSelf()) shown.push_back("warning");
    return shown;
  }

  engine::Node* canvas = nullptr;
  engine::Node* button = nullptr;
};

TEST_F(AttentionMarkTest, ShowsExactlyTheBadgeOfTheMainType) {
  struct Case {
    std::vector<AttentionType> recorded;
    std::vector<std::string> shown;
  };
  // Two types together show one badge, that of the higher type. A record of type None shows no
  // badge at all.
  const std::vector<Case> cases = {
      {{}, {}},
      {{AttentionType::Upgrade}, {"upgrade"}},
      {{AttentionType::Unlock}, {"add"}},
      {{AttentionType::Warning}, {"warning"}},
      {{AttentionType::Upgrade, AttentionType::Unlock}, {"add"}},
      {{AttentionType::None}, {}},
  };
  AttentionMark* mark = AttentionMark::Make(button, "cards");
  // The frame lets the mark start before the first update message is sent.
  Frames(1);
  ASSERT_EQ(mark->node()->parent(), button);
  for (size_t i = 0; i < cases.size(); ++i) {
    Attention::ClearAttentions();
    int card = 0;
    for (AttentionType type : cases[i].recorded) {
      // Each record gets a card name of its own, so the mark at "cards" shows what was gathered
      // from different paths below it.
      Attention::MakeAttention("cards.hero.Card" + std::to_string(card++), type);
    }
    Attention::UpdateAllMarks();
    // No frame runs after the update, so the badges must change while the message is being
    // delivered.
    EXPECT_EQ(Shown(mark), cases[i].shown) << "case " << i;
  }
}

TEST_F(AttentionMarkTest, StartsShowingTheTreeAsItIsAndFollowsEitherMessage) {
  Attention::MakeAttention(kPeasant, AttentionType::Upgrade);
  // Built by hand as a scene would be: the path is set after the behaviour.
  engine::Node* node = Widgets::MakeNode("Mark", button);
  auto* mark = node->AddBehaviour<AttentionMark>();
  mark->path = kPeasant;
  mark->upgrade = Widgets::MakeNode("Up", node);
  mark->add = Widgets::MakeNode("Plus", node);
  mark->warning = Widgets::MakeNode("Bang", node);
  // No message has been sent yet. The upgrade badge can only come from the mark reading the tree
  // as it starts, which is why path and badges are set before this frame.
  Frames(1);
  EXPECT_EQ(Shown(mark), (std::vector<std::string>{"upgrade"}));

  Attention::ClearAttentions();
  Attention::MakeAttention(kPeasant, AttentionType::Warning);
  // This publishes the plain text name by itself; the update at the end of the test goes through
  // UpdateAllMarks.
  Rx::Publish("AttentionUpdate");
  EXPECT_EQ(Shown(mark), (std::vector<std::string>{"warning"}));

  // Without a message the mark keeps what it showed.
  Attention::ClearAttentions();
  EXPECT_EQ(Shown(mark), (std::vector<std::string>{"warning"}));
  Attention::UpdateAllMarks();
  EXPECT_TRUE(Shown(mark).empty());
}

TEST_F(AttentionMarkTest, AMarkStopsListeningWhenItsNodeIsDestroyed) {
  AttentionMark::Make(button, "cards");
  AttentionMark::Make(button, "glorypath");
  Frames(1);
  // Each mark listens once under this name, so two marks make two listeners.
  EXPECT_EQ(Rx::ListenerCount(Attention::MSG_UPDATE_ALL), 2u);
  // The marks are children of the button and go with it.
  engine::Node::Destroy(button);
  Frames(1);
  EXPECT_EQ(Rx::ListenerCount(Attention::MSG_UPDATE_ALL), 0u);
  Attention::MakeAttention("cards.hero.Peasant", AttentionType::Unlock);
  // A handler left behind would now run on a destroyed mark. The list of errors must stay empty
  // after this update.
  Attention::UpdateAllMarks();
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace drumfield
