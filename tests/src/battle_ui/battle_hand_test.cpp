/*
 * Plays the hand of cards from the outside, through pointer, touch and script input as well as
 * direct calls, and checks what the battle, the cards and the field markers show for it. Decks,
 * prices and levels are set before BuildHand, which makes the card rows from them. Input then
 * takes effect over the frames that follow, so presses, moves and releases are separated by
 * Frames. RecordActs stands in for a card's effect and stores each call in acts, where the tests
 * read the unit, level and cell. Drag state, the cell marker and the popover are shared by the
 * cards, so several tests check that a finished drag leaves them cleared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/script.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_automation.h"
#include "src/battle/grid_space.h"
#include "src/battle/unit_data.h"
#include "src/battle_ui/border_marker.h"
#include "src/battle_ui/drag_popover.h"
#include "src/battle_ui/world_cursor_handler.h"
#include "src/battle_ui/world_target_marker.h"
#include "src/tutorial/focus_shadow.h"
#include "src/battle_ui/hand_fixture.h"

namespace drumfield::testing {
namespace {

using R = ResourceId;

// Names come back in child order, so comparing them with a deck checks the order of the cards as
// well as which ones are there.
std::vector<std::string> ChildNames(engine::Node* row) {
  std::vector<std::string> names;
  for (const auto& child : row->children()) names.push_back(child->name());
  return names;
}

// The leader sits first in the unit deck, yet the row starts with the peasant: the remaining cards
// keep their deck order, and spells get a row of their own.
TEST_F(BattleHandTest, RowsHoldTheDecksWithoutTheLeader) {
  PriceCard(R::Archer, 2);
  Units::Data().deck = {R::HumanLeader, R::Peasant, R::Archer};
  Units::Data().spellDeck = {R::MeteorFall, R::LionShield};
  BuildHand();
  EXPECT_EQ(ChildNames(canvas->FindChild("SpawnList")), (std::vector<std::string>{"unit.Peasant", "unit.Archer"}));
  EXPECT_EQ(ChildNames(canvas->FindChild("SpellList")),
            (std::vector<std::string>{"unit.MeteorFall", "unit.LionShield"}));
  // The tutorial finds the card and its price by name.
  EXPECT_EQ(Anchor::Locate("unit.Archer"), engine::RectTransform::Of(Card("Archer")));
  // Stops the test here when the anchor is absent, because the next line dereferences it.
  ASSERT_NE(Anchor::Locate("unit.Archer.mana"), nullptr);
  EXPECT_TRUE(Anchor::Locate("unit.Archer.mana")->node()->IsChildOf(Card("Archer")));
  EXPECT_EQ(Thumb("Archer")->price->text(), "2");
  EXPECT_EQ(Thumb("Archer")->level->text(), std::to_string(Units::Data().GetLevel(R::Archer)));
  EXPECT_FALSE(Thumb("Archer")->isLeader);
  EXPECT_FLOAT_EQ(Thumb("Archer")->maxCooldown(), 8);
  EXPECT_FLOAT_EQ(Thumb("Archer")->cooldown(), 0);
}

TEST_F(BattleHandTest, CardsShowTheLevelTheCollectionGaveThem) {
  Units::Data().levels[R::Peasant] = 4;
  BuildHand();
  EXPECT_EQ(Thumb("Peasant")->level->text(), "4");
}

// Both rows must exist even with no cards in them, since a missing row would make FindChild return
// nothing to ask for children.
TEST_F(BattleHandTest, ALeaderOnlyDeckBuildsAnEmptyUnitRow) {
  Units::Data().deck = {R::HumanLeader};
  Units::Data().spellDeck = {};
  BuildHand();
  EXPECT_TRUE(canvas->FindChild("SpawnList")->children().empty());
  EXPECT_TRUE(canvas->FindChild("SpellList")->children().empty());
}

TEST_F(BattleHandTest, CardsShowWhetherTheyCanBePaid) {
  PriceCard(R::Archer, 2);
  BuildHand();
  SpawnThumb* archer = Thumb("Archer");  // costs 2
  struct Case {
    float mana;
    float fill;
    bool ready;
  };
  // The fill is the share of the price still missing, held at 0 once there is enough: with a price
  // of 2, 1.5 mana gives (2 - 1.5) / 2 = 0.25 and 0.5 mana gives 0.75. Mana equal to the price
  // already makes the card ready.
  const Case cases[] = {{8, 0, true}, {2, 0, true}, {1.5f, 0.25f, false}, {0.5f, 0.75f, false}, {0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mana);
    host.SetMana(c.mana);
    Frames(1);
    EXPECT_NEAR(archer->fill->fillAmount, c.fill, 1e-5f);
    EXPECT_EQ(archer->IsReady(), c.ready);
    EXPECT_EQ(archer->glow->activeSelf(), c.ready);
    EXPECT_FLOAT_EQ(archer->icon->color.a, c.ready ? 1 : 0.5f);
  }
  // A balance change redraws the card at once, between frames.
  host.SetMana(8);
  // The last case left the fill at 1 with no mana. No frame runs between this message and the
  // checks, so the redraw has to happen while the message is handled.
  Rx::Publish(PlayerResources::MSG_RESOURCE_UPDATE, {});
  EXPECT_FLOAT_EQ(archer->fill->fillAmount, 0);
  EXPECT_TRUE(archer->glow->activeSelf());
}

// The battle keeps the cooldown on its own steps; frames of one step each
// make the seconds exact.
TEST_F(BattleHandTest, CooldownShrinksTheCardAndStandsStillWhileAPopupIsOpen) {
  constexpr float kStep = BattleCore::kStepSeconds;
  // Fifty steps have to add up to one second for the expected cooldowns to hold, so this number
  // must change together with BattleCore::kStepSeconds.
  constexpr int kStepsPerSecond = 50;
  AddPopup("PausePopup");
  RecordActs(R::Peasant);
  BuildHand();
  host.ticking = true;
  SpawnThumb* peasant = Thumb("Peasant");  // 6 seconds of cooldown
  // Playing the card directly skips the drag, so the cooldown starts at its full 6 seconds before
  // any frame has run.
  peasant->Act({0, 0});
  EXPECT_FLOAT_EQ(peasant->cooldown(), 6);
  Frames(kStepsPerSecond, kStep);
  EXPECT_NEAR(peasant->cooldown(), 5, 1e-3f);
  EXPECT_FALSE(peasant->IsReady());
  EXPECT_FALSE(peasant->glow->activeSelf());
  EXPECT_TRUE(peasant->fillCooldown->node()->activeSelf());
  // The veil shows the cooldown as the frame began, one step before its end.
  EXPECT_NEAR(peasant->fillCooldown->fillAmount, (5 + kStep) / 6, 1e-3f);
  EXPECT_NEAR(peasant->node()->transform.localScale.x, 0.8f, 1e-3f);

  popups->OpenPopup("PausePopup");
  // Two seconds of frames pass under the popup and the cooldown must still read 5, not 3.
  Frames(2 * kStepsPerSecond, kStep);
  EXPECT_NEAR(peasant->cooldown(), 5, 1e-3f);
  popups->ClosePopup();
  // The popup is only required to be gone after one more frame, and the countdown is measured from
  // there.
  Frames(1, kStep);
  ASSERT_EQ(popups->CurrentPopup(), nullptr);
  // About 5 seconds are left, so 6 seconds run past the end: the cooldown has to stop at 0 instead
  // of going negative, and the card has time to grow from 0.8 back to full size.
  Frames(6 * kStepsPerSecond, kStep);
  EXPECT_FLOAT_EQ(peasant->cooldown(), 0);
  EXPECT_TRUE(peasant->IsReady());
  EXPECT_TRUE(peasant->glow->activeSelf());
  EXPECT_FALSE(peasant->fillCooldown->node()->activeSelf());
  EXPECT_NEAR(peasant->node()->transform.localScale.x, 1, 1e-3f);
}

// A play passes two gates in order: the card must be affordable, and then the definition's act
// must report success. Only after both are mana, cooldown and statistics touched.
TEST_F(BattleHandTest, PlayingACardPaysOnlyWhenTheDefinitionActs) {
  PriceCard(R::Archer, 2);
  Units::Data().levels[R::Archer] = 3;
  host.Location().battleFront = 5;
  BuildHand();
  SpawnThumb* archer = Thumb("Archer");

  // The second argument is what the recorded act answers. A refused act is still recorded, which
  // is why acts holds one entry although nothing was paid.
  RecordActs(R::Archer, false);
  archer->Act({1, 2});
  ASSERT_EQ(acts.size(), 1u);
  EXPECT_FLOAT_EQ(host.Spent(), 0);
  EXPECT_FLOAT_EQ(archer->cooldown(), 0);
  EXPECT_EQ(Statistics::GetSpawns(R::Archer), 0);

  host.SetMana(1);  // short of the price: nothing is asked
  RecordActs(R::Archer, true);
  archer->Act({1, 2});
  // The count is still the refused attempt from before, as setting a new recorder does not empty
  // acts. The play that succeeds below is therefore acts[1].
  EXPECT_EQ(acts.size(), 1u);

  host.SetMana(5);
  archer->Act({1, 2});
  ASSERT_EQ(acts.size(), 2u);
  EXPECT_EQ(acts[1].oid, R::Archer);
  EXPECT_EQ(acts[1].level, 3);
  EXPECT_EQ(acts[1].cell, (engine::Int2{1, 2}));
  // 5 mana less the price of 2 leaves 3. Act was called three times by now, but only this call
  // counts as a spawn.
  EXPECT_FLOAT_EQ(host.Mana(), 3);
  EXPECT_FLOAT_EQ(archer->cooldown(), 8);
  EXPECT_EQ(Statistics::GetSpawns(R::Archer), 1);
  EXPECT_EQ(Statistics::Get(StatisticsType::SpawnUnit), 1);
}

TEST_F(BattleHandTest, DropOnTheFieldPlaysTheCardOnceOnThatCell) {
  RecordActs(R::Peasant);
  // With the front at row 9, a drop on row 6 lies behind it and keeps its own row instead of being
  // pulled back.
  host.Location().battleFront = 9;
  BuildHand();
  DragCard("Peasant", CellScreen({1, 6}));
  ASSERT_EQ(acts.size(), 1u);
  EXPECT_EQ(acts[0].oid, R::Peasant);
  EXPECT_EQ(acts[0].cell, (engine::Int2{1, 6}));
  EXPECT_FLOAT_EQ(host.Spent(), 1);
  EXPECT_FALSE(Drag("Peasant")->dragging);
  // These values belong to all cards together, so anything left over from this drag would leak
  // into the next one.
  EXPECT_FALSE(DragToWorld::NeedSlowDown());
  EXPECT_EQ(DragToWorld::unitConfig, nullptr);
  EXPECT_FALSE(WorldTargetMarker::Instance()->node()->activeSelf());
  // Cooling down now: a second drag starts nothing.
  DragCard("Peasant", CellScreen({0, 6}));
  EXPECT_EQ(acts.size(), 1u);
}

TEST_F(BattleHandTest, DropOverTheInterfaceCancels) {
  RecordActs(R::Peasant);
  RecordActs(R::Archer);
  BuildHand();
  // The pointer is released on another card. That cancels the drag without cost or cooldown, and
  // the card underneath is not played either.
  DragCard("Peasant", CardScreen("Archer"));
  EXPECT_TRUE(acts.empty());
  EXPECT_FLOAT_EQ(host.Spent(), 0);
  EXPECT_FLOAT_EQ(Thumb("Peasant")->cooldown(), 0);
  EXPECT_FALSE(Drag("Peasant")->dragging);
}

TEST_F(BattleHandTest, DuringATutorialStepADropAnywhereGoesToTheHintCell) {
  RecordActs(R::Peasant);
  FocusShadow* shadow = engine::Node::Create("FocusShadow")->AddBehaviour<FocusShadow>();
  shadow->Populate(std::any(FocusShadowModel::Shown()));
  shadow->isEnabled = true;
  host.subTarget = engine::Node::Create("SubTarget");
  // World position (-2, 0, 3) is cell (-2, 3). It lies behind the front at 5, so the front does
  // not alter the expected cell.
  host.subTarget->SetWorldPosition({-2, 0, 3});
  host.Location().battleFront = 5;
  BuildHand();
  // The same release over the archer cancels when no tutorial step is showing; here it has to play
  // the peasant on the hint cell.
  DragCard("Peasant", CardScreen("Archer"));
  ASSERT_EQ(acts.size(), 1u);
  EXPECT_EQ(acts[0].cell, (engine::Int2{-2, 3}));
}

TEST_F(BattleHandTest, PressingACardThatIsNotReadyStartsNoDrag) {
  PriceCard(R::Archer, 2);
  RecordActs(R::Archer);
  BuildHand();
  host.SetMana(1);
  // A drag begins with the press itself, so the refusal is checked before the pointer moves. The
  // later move and release make sure that it does not start belatedly.
  PointerDown(CardScreen("Archer"));
  Frames(2);
  EXPECT_FALSE(Drag("Archer")->dragging);
  EXPECT_FALSE(DragToWorld::NeedSlowDown());
  EXPECT_FALSE(WorldTargetMarker::Instance()->node()->activeSelf());
  PointerMove(CellScreen({0, 6}));
  Frames(1);
  PointerUp(CellScreen({0, 6}));
  Frames(1);
  EXPECT_TRUE(acts.empty());
}

TEST_F(BattleHandTest, AUnitIsHeldBehindTheFrontAndASpellIsNot) {
  RecordActs(R::Peasant);
  RecordActs(R::MeteorFall);
  host.Location().battleFront = 5;
  BuildHand();
  // Something for the meteor to fall on.
  host.Location().Spawn({-1, 9}, R::Goblin, 1, kEnemyTeam, {0, -1});
  // Far beyond the front: the unit lands on the front row of the pointer's column.
  DragCard("Peasant", CellScreen({2, 9}));
  ASSERT_EQ(acts.size(), 1u);
  // Only the row is held: the drop at (2, 9) keeps column 2 and comes back to row 5.
  EXPECT_EQ(acts[0].cell, (engine::Int2{2, 5}));
  DragCard("MeteorFall", CellScreen({-1, 9}));
  ASSERT_EQ(acts.size(), 2u);
  EXPECT_EQ(acts[1].cell, (engine::Int2{-1, 9}));
}

TEST_F(BattleHandTest, TheLineStopsAtTheFrontRowOnScreen) {
  host.Location().battleFront = 5;
  BuildHand();
  DragToWorld* peasant = Drag("Peasant");
  DragToWorld* meteor = Drag("MeteorFall");
  engine::Canvas* screen = engine::Canvas::Find(canvas);
  // Column 0 serves for the pointer's column 2 as well, because a row lies at one height on the
  // screen.
  const float frontY = screen->ScreenToCanvas(CellScreen({0, 5})).y;
  const engine::Vec2 far = CellScreen({2, 9});
  PointerDown(CardScreen("Peasant"));
  Frames(1);
  PointerMove(far);
  Frames(1);
  ASSERT_TRUE(peasant->dragging);
  EXPECT_NEAR(peasant->LineEnd().y, frontY, 0.5f);
  // The line's end takes only its height from the front and keeps the pointer's own screen x. In
  // perspective that need not be where column 2 meets row 5.
  EXPECT_NEAR(peasant->LineEnd().x, screen->ScreenToCanvas(far).x, 0.5f);
  EXPECT_NEAR(meteor->LineEnd().y, screen->ScreenToCanvas(far).y, 0.5f);  // a spell's line is not held
  // The line runs from the card's centre to its end.
  const engine::Vec2 origin = engine::RectTransform::Of(peasant->visualPart)->CanvasCenter();
  // The line is an image stretched along its y axis: the height is the distance to the end, and
  // the width stays at the configured thickness.
  EXPECT_NEAR(peasant->line->sizeDelta.y, (peasant->LineEnd() - origin).Length(), 0.5f);
  EXPECT_FLOAT_EQ(peasant->line->sizeDelta.x, peasant->size.x);
  EXPECT_TRUE(peasant->visualPart->activeSelf());
  PointerUp(far);
  Frames(1);
  EXPECT_FALSE(peasant->visualPart->activeSelf());
}

TEST_F(BattleHandTest, MarkerHighlightsTheMaskCellsAndReusesThem) {
  BuildHand();
  // A meteor shower covers 3 by 3 cells and finds the enemies on them.
  host.Location().Spawn({1, 7}, R::Goblin, 1, 0, {0, -1});
  host.Location().Spawn({3, 7}, R::Goblin, 1, 0, {0, -1});  // outside the square
  WorldTargetMarker* marker = WorldTargetMarker::Instance();
  // The position rounds to cell (0, 6), which is the cell the mask offsets are added to.
  marker->SetVisiblity(true, {0.4f, 0, 6.2f}, false, R::MeteorFall);
  const auto& mask = UnitsConfigInUse().Get(R::MeteorFall)->mask;
  ASSERT_EQ(mask.size(), 9u);
  ASSERT_EQ(marker->cells.size(), 9u);
  for (size_t i = 0; i < mask.size(); ++i) {
    EXPECT_TRUE(marker->cells[i]->activeSelf());
    const engine::Vec3 at = marker->cells[i]->WorldPosition();
    EXPECT_FLOAT_EQ(at.x, float(mask[i].x));
    EXPECT_FLOAT_EQ(at.y, -1);
    // The extra 1 in z, like the -1 in y, is a drawing shift and not part of the cell. Mask offset
    // (1, 1) means cell (1, 7), where the goblin stands, but its highlight is drawn at z 8.
    EXPECT_FLOAT_EQ(at.z, float(6 + mask[i].y + 1));
  }
  ASSERT_NE(DragPopover::Instance()->model(), nullptr);
  ASSERT_EQ(DragPopover::Instance()->model()->targets.size(), 1u);
  EXPECT_EQ(DragPopover::Instance()->model()->targets[0]->position, (engine::Int2{1, 7}));

  marker->SetVisiblity(true, {0, 0, 6}, false, R::Peasant);
  // The peasant needs one highlight, and the other eight are kept but switched off. Code that
  // walks cells must therefore look at whether a node is active, not at the size of the list.
  ASSERT_EQ(marker->cells.size(), 9u);
  EXPECT_TRUE(marker->cells[0]->activeSelf());
  for (size_t i = 1; i < 9; ++i) EXPECT_FALSE(marker->cells[i]->activeSelf());

  marker->SetVisiblity(false);
  EXPECT_FALSE(marker->node()->activeSelf());
  // Hiding the marker also empties the popover's targets, while the model itself stays in place.
  EXPECT_TRUE(DragPopover::Instance()->model()->targets.empty());
}

TEST_F(BattleHandTest, MarkerRoundsHalvesToEvenAndClampsOnlyItselfToTheFront) {
  BuildHand();
  host.Location().battleFront = 5;
  WorldTargetMarker* marker = WorldTargetMarker::Instance();
  struct Case {
    engine::Vec3 pos;
    bool useBorder;
    engine::Int2 markerCell;
    engine::Int2 highlightCell;
  };
  // 2.5 rounds down to 2 and 3.5 up to 4, both to the even side. For z 8.5 the cell is row 8: with
  // the border in use the marker is held at row 5, but the highlight stays on row 8.
  const Case cases[] = {
      {{2.5f, 0, 3}, true, {2, 3}, {2, 3}},
      {{3.5f, 0, 3}, true, {4, 3}, {4, 3}},
      {{0, 0, 8.5f}, true, {0, 5}, {0, 8}},
      {{0, 0, 8.5f}, false, {0, 8}, {0, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos.x + c.pos.z);
    marker->SetVisiblity(true, c.pos, c.useBorder, R::Peasant);
    EXPECT_EQ(GridSpace::WorldToCell(marker->node()->WorldPosition()), c.markerCell);
    // Takes the drawing shift off again, so that the remaining position can be read as a cell.
    const engine::Vec3 cell = marker->cells[0]->WorldPosition() - WorldTargetMarker::kHighlightShift;
    EXPECT_EQ(GridSpace::WorldToCell(cell), c.highlightCell);
  }
}

TEST_F(BattleHandTest, PopoverFloatsOverTheFieldOnlyForSpells) {
  BuildHand();
  // Something for the meteor to fall on: the tag names its targets.
  host.Location().Spawn({0, 6}, R::Goblin, 1, kEnemyTeam, {0, -1});
  DragPopover* popover = DragPopover::Instance();
  ASSERT_NE(popover, nullptr);
  struct Case {
    const char* card;
    bool overField;
    bool shown;
  };
  const Case cases[] = {{"MeteorFall", true, true}, {"MeteorFall", false, false}, {"Peasant", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    engine::Vec2 to = c.overField ? CellScreen({0, 6}) : CardScreen("Archer");
    PointerDown(CardScreen(c.card));
    // The drag has to start on the card before the pointer leaves it, hence a frame between the
    // press and the move.
    Frames(1);
    PointerMove(to);
    Frames(2);
    EXPECT_EQ(popover->IsShown(), c.shown);
    if (c.shown) {
      // The height above the pointer is in canvas units, so the pointer is converted from screen
      // units before the two are compared.
      const engine::Vec2 pointer = engine::Canvas::Find(canvas)->ScreenToCanvas(to);
      auto* rt = engine::RectTransform::Of(popover->node());
      EXPECT_NEAR(rt->CanvasCenter().y, pointer.y + DragPopover::kHeightAbovePointer, 1);
      EXPECT_NEAR(rt->CanvasCenter().x, pointer.x, 1);
    }
    PointerUp(to);
    Frames(1);
    EXPECT_FALSE(popover->IsShown());
  }
}

TEST_F(BattleHandTest, CursorMeetsTheGroundOrFallsBackToTheOrigin) {
  BuildHand();
  WorldCursorHandler* cursor = WorldCursorHandler::Instance();
  ASSERT_NE(cursor, nullptr);
  // A round trip: the cell is projected to the screen, and the ray back through that point must
  // meet the ground at the same x and z.
  engine::Vec3 p = cursor->ScreenToWorldPoint({CellScreen({-3, 7}).x, CellScreen({-3, 7}).y, 0});
  EXPECT_NEAR(p.x, -3, 1e-4f);
  EXPECT_NEAR(p.z, 7, 1e-4f);
  const engine::Plane ground = engine::Plane::Ground();
  EXPECT_FALSE(WorldCursorHandler::Meet({{0, 1, 0}, {1, 0, 0}}, ground).has_value());   // parallel
  EXPECT_FALSE(WorldCursorHandler::Meet({{0, 1, 0}, {0, 1, 0}}, ground).has_value());   // away
  EXPECT_TRUE(WorldCursorHandler::Meet({{0, 1, 0}, {0, -1, 0}}, ground).has_value());
  camera->tilt = 0;  // looking along the ground: no ray meets it
  // A ray that misses the ground is not reported as an error. The caller simply gets (0, 0, 0),
  // the same value as a real hit at the origin.
  p = cursor->ScreenToWorldPoint({100, 100, 0});
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(p.z, 0);

  EXPECT_TRUE(WorldCursorHandler::IsOverUIElement(CardScreen("Peasant")));
  EXPECT_FALSE(WorldCursorHandler::IsOverUIElement(CellScreen({0, 6})));
}

TEST_F(BattleHandTest, WithoutAnEventSystemThePointerIsAlwaysOverTheField) {
  WorldCursorHandler* cursor = WorldCursorHandler::Instance();
  ASSERT_NE(cursor, nullptr);
  // Repeats until no event system is current, in case another takes over from the one destroyed.
  // The flush belongs inside the loop, so that the node is gone before the condition is read
  // again.
  while (engine::EventSystem* events = engine::EventSystem::current()) {
    engine::Node::Destroy(events->node());
    engine::Node::FlushDestroyed();
  }
  cursor->RefreshAt({270, 900});
  EXPECT_TRUE(cursor->IsOverWorld());
}

TEST_F(BattleHandTest, BorderFollowsTheFrontAndFadesWithTheDrag) {
  host.Location().battleFront = 2;
  BuildHand();
  BorderMarker* border = BorderMarker::Instance();
  ASSERT_NE(border, nullptr);
  // Position and colour ease towards their goals, so 60 frames are given to settle before each
  // check. The border follows the front even while its alpha is 0.
  Frames(60);
  EXPECT_NEAR(border->node()->WorldPosition().z, 2, 1e-2f);
  EXPECT_NEAR(border->lineMaterial->color.a, 0, 1e-3f);
  host.Location().battleFront = 6;
  PointerDown(CardScreen("Peasant"));
  Frames(60);
  EXPECT_TRUE(border->showed);
  EXPECT_NEAR(border->node()->WorldPosition().z, 6, 1e-2f);
  EXPECT_NEAR(border->lineMaterial->color.a, border->active.a, 1e-3f);
  EXPECT_NEAR(border->fill->color.a, border->active.a, 1e-3f);
  // Released on its own card, the peasant is not played, and the border still has to fade out.
  PointerUp(CardScreen("Peasant"));
  Frames(60);
  EXPECT_FALSE(border->showed);
  EXPECT_NEAR(border->lineMaterial->color.a, 0, 1e-3f);
  // A spell never shows it.
  PointerDown(CardScreen("MeteorFall"));
  Frames(10);
  EXPECT_FALSE(border->showed);
  PointerUp(CardScreen("MeteorFall"));
  Frames(1);
}

TEST_F(BattleHandTest, ATouchDragFollowsItsOwnFinger) {
  RecordActs(R::Peasant);
  host.Location().battleFront = 9;
  BuildHand();
  using Phase = engine::Input::TouchPhase;
  const engine::Vec2 resting = CellScreen({-3, 3});  // another finger lies on the field
  const engine::Vec2 card = CardScreen("Peasant");
  const engine::Vec2 target = CellScreen({2, 6});
  Feed([=] { engine::Input::TouchEvent(1, resting, Phase::Began); });
  Frames(1);
  Feed([=] { engine::Input::TouchEvent(2, card, Phase::Began); });
  Frames(1);
  // The press alone starts the drag, although finger 1 was already down elsewhere.
  ASSERT_TRUE(Drag("Peasant")->dragging);
  Feed([=] { engine::Input::TouchEvent(2, target, Phase::Moved); });
  Frames(2);
  engine::Canvas* screen = engine::Canvas::Find(canvas);
  // Finger 1 rests in column -3 and finger 2 is in column 2, so reading the wrong finger would
  // show up in both the line and the marker.
  EXPECT_NEAR(Drag("Peasant")->LineEnd().x, screen->ScreenToCanvas(target).x, 0.5f);
  EXPECT_NEAR(WorldTargetMarker::Instance()->node()->WorldPosition().x, 2, 1e-3f);
  // Only finger 2 is lifted. The card must drop now, with finger 1 still on the field.
  Feed([=] { engine::Input::TouchEvent(2, target, Phase::Ended); });
  Frames(1);
  ASSERT_EQ(acts.size(), 1u);
  EXPECT_EQ(acts[0].cell, (engine::Int2{2, 6}));
}

TEST_F(BattleHandTest, ASecondFingerOnAnotherCardStartsNoSecondDrag) {
  RecordActs(R::Peasant);
  RecordActs(R::Archer);
  host.Location().battleFront = 9;
  BuildHand();
  using Phase = engine::Input::TouchPhase;
  const engine::Vec2 peasant = CardScreen("Peasant");
  const engine::Vec2 archer = CardScreen("Archer");
  const engine::Vec2 target = CellScreen({1, 6});
  Feed([=] { engine::Input::TouchEvent(1, peasant, Phase::Began); });
  Frames(1);
  Feed([=] { engine::Input::TouchEvent(1, target, Phase::Moved); });
  // Fed before the same frame as finger 1's move, so the archer is pressed while the peasant's
  // drag is under way.
  Feed([=] { engine::Input::TouchEvent(2, archer, Phase::Began); });
  Frames(1);
  EXPECT_FALSE(Drag("Archer")->dragging);
  Feed([=] { engine::Input::TouchEvent(2, archer, Phase::Ended); });
  Frames(1);
  // Lifting finger 2 must not clear the shared drag state, which still belongs to the peasant held
  // by finger 1.
  EXPECT_TRUE(DragToWorld::NeedSlowDown());
  EXPECT_EQ(DragToWorld::unitConfig, UnitsConfigInUse().Get(R::Peasant));
  Feed([=] { engine::Input::TouchEvent(1, target, Phase::Ended); });
  Frames(1);
  ASSERT_EQ(acts.size(), 1u);
  EXPECT_EQ(acts[0].oid, R::Peasant);
  EXPECT_EQ(acts[0].cell, (engine::Int2{1, 6}));
}

TEST_F(BattleHandTest, AScriptDragsACardByItsNameOntoTheField) {
  // The commands have to be registered before FindCommand can look up the verb below.
  engine::UiAutomation::RegisterScriptCommands();
  RecordActs(R::Peasant);
  host.Location().battleFront = 9;
  BuildHand();
  const engine::Vec2 to = CellScreen({-1, 7});
  std::vector<engine::ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(engine::Script::Parse("0 dragnode unit.Peasant " + std::to_string(to.x) + " " + std::to_string(to.y),
                                    events, error))
      << error;
  // A starting text that differs from the expected result keeps the check below from passing if
  // the fed call never runs.
  std::string why = "not run";
  // Captures by reference, unlike the touch tests, so why and events must stay alive until Frames
  // has run the call.
  Feed([&] { why = engine::Script::FindCommand(events[0].verb)->run(events[0]); });
  Frames(60);
  EXPECT_EQ(why, "");
  ASSERT_EQ(acts.size(), 1u);
  EXPECT_EQ(acts[0].cell, (engine::Int2{-1, 7}));
}

}  // namespace
}  // namespace drumfield::testing
