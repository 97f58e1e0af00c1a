/*
 * Plays a stream of seeded random input against the running game, started from a script line. The
 * script verb parses its two numbers and starts one coroutine, which for each event gathers the
 * nodes that take the pointer, cuts their rectangles to the window, rolls for the kind of event,
 * logs it and then sends it through Input or Application. Nodes are gathered afresh for each
 * event, so no node pointer is used after a frame in which the scene may have changed. The dice
 * and the touch counts live in the coroutine and last for the whole run.
 */
#include "engine/ui/ui_monkey.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "engine/app/application.h"
#include "engine/app/script.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Frames between two events, and how long a drag, a pause or a lost focus lasts.
constexpr int kMonkeyMaxGapFrames = 1;
constexpr int kMonkeyMaxHoldFrames = 8;
// Out of 100: how often each kind of event is chosen, in the order of MonkeyPlay.
constexpr int kMonkeyTapTarget = 45;
// With a target on screen, a roll of 0 to 99 falls into bands made by adding these up: 0-44 tap a
// target, 45-59 drag one, 60-79 tap anywhere, 80-87 drag anywhere, 88-93 key, 94-96 focus, 97-99
// pause. Raising one share narrows the pause band, and a sum of 100 leaves no pauses.
constexpr int kMonkeyDragTarget = 15;
constexpr int kMonkeyTapAnywhere = 20;
constexpr int kMonkeyDragAnywhere = 8;
constexpr int kMonkeyKey = 6;
constexpr int kMonkeyFocus = 3;
// The rest: a pause and a resume.
constexpr const char* kMonkeyKeys[] = {"escape", "space", "return", "w", "left", "right"};

bool TakesThePointer(const Node& node) {
  for (const auto& behaviour : node.behaviours()) {
    const Behaviour* b = behaviour.get();
    if (dynamic_cast<const PointerClickHandler*>(b) || dynamic_cast<const PointerDownHandler*>(b) ||
        dynamic_cast<const BeginDragHandler*>(b))
      return true;
  }
  return false;
}

// Parents come before their children. An inactive node ends the walk for its whole subtree, which
// is why activeSelf alone is enough when the walk starts at a scene root.
void CollectPointerTargets(Node& node, std::vector<Node*>& found) {
  if (!node.activeSelf()) return;
  if (node.GetBehaviour<RectTransform>() && TakesThePointer(node) && Canvas::Find(&node)) found.push_back(&node);
  for (auto& child : node.children()) CollectPointerTargets(*child, found);
}

class MonkeyDice {
 public:
  explicit MonkeyDice(uint64_t seed) : engine_(seed) {}
  // n must be at least 1, or the range would be empty. Below(8) gives 0 to 7.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(engine_); }
  // The braces fix the order, x drawn before y, so a seed can't give swapped draws.
  Vec2 PointIn(const Rect& r) { return {Between(r.x, r.xMax()), Between(r.y, r.yMax())}; }

 private:
  std::mt19937_64 engine_;
};

Routine MonkeyWaitFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
}

// The seed fixes the dice, not the screen: how many numbers an event draws depends on the targets
// found, so a run repeats only if the game shows the same things at the same events.
Routine MonkeyPlay(uint64_t seed, int64_t events) {
  MonkeyDice dice(seed);
  std::map<std::string, int64_t> touched;
  for (int64_t n = 1; n <= events && !Application::IsQuitRequested(); ++n) {
    const Int2 size = Application::platform().WindowSize();
    const Rect window{0, 0, float(size.x), float(size.y)};
    std::vector<Node*> targets = UiMonkey::PointerTargets();
    std::vector<Rect> onScreen;
    std::vector<std::string> names;
    // Must come before ScreenRect is read below, or a node moved since the last layout could give
    // an old rectangle.
    Canvas::UpdateAllLayouts();
    for (Node* target : targets) {
      Rect r = Rect::Intersect(target->GetBehaviour<RectTransform>()->ScreenRect(), window);
      if (r.IsEmpty()) continue;
      onScreen.push_back(r);
      names.push_back(target->name());
    }
    int roll = dice.Below(100);
    const bool aimed = !onScreen.empty();
    // The two aimed kinds index onScreen, so they must not be reached while it is empty. The shift
    // of 60 turns a roll of 10 into 70, a tap anywhere.
    if (!aimed && roll < kMonkeyTapTarget + kMonkeyDragTarget) roll += kMonkeyTapTarget + kMonkeyDragTarget;
    // Half the time the target touched least so far, so the monkey moves on
    // to new screens instead of tapping the same few buttons.
    int pick = aimed ? dice.Below(int(onScreen.size())) : 0;
    if (aimed && dice.Below(2) == 0) {
      // Counts go by name: nodes sharing a name share a count, and a name not met before starts at
      // 0. The strict comparison keeps the random pick on a tie, so with counts 2, 0, 0 and pick 2
      // the pick stays 2.
      for (size_t i = 0; i < names.size(); ++i) {
        if (touched[names[i]] < touched[names[size_t(pick)]]) pick = int(i);
      }
    }
    if (aimed) ++touched[names[size_t(pick)]];
    auto tell = [&](const std::string& what) {
      std::fprintf(stderr, "monkey %llu event %lld: %s\n", static_cast<unsigned long long>(seed),
                   static_cast<long long>(n), what.c_str());
    };
    auto at = [](Vec2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); };
    int threshold = 0;
    if (roll < (threshold += kMonkeyTapTarget)) {
      const Vec2 p = dice.PointIn(onScreen[size_t(pick)]);
      tell("tap " + names[size_t(pick)] + " at " + at(p));
      Input::PointerDown(p);
      // Holds the pointer down for a frame, so that the press and the release don't fall into the
      // same one.
      co_await NextFrame();
      Input::PointerUp(p);
    } else if (roll < (threshold += kMonkeyDragTarget) || roll < (threshold += kMonkeyTapAnywhere + kMonkeyDragAnywhere)) {
      // Two bands arrive here: 45-59 drags from a target, 60-87 starts anywhere and drags only
      // from 80 up.
      const bool anywhere = roll >= kMonkeyTapTarget + kMonkeyDragTarget;
      const bool drag = !anywhere || roll >= kMonkeyTapTarget + kMonkeyDragTarget + kMonkeyTapAnywhere;
      const Vec2 from = anywhere ? dice.PointIn(window) : dice.PointIn(onScreen[size_t(pick)]);
      if (!drag) {
        tell("tap at " + at(from));
        Input::PointerDown(from);
        co_await NextFrame();
        Input::PointerUp(from);
      } else {
        const Vec2 to = dice.PointIn(window);
        const int frames = 1 + dice.Below(kMonkeyMaxHoldFrames);
        tell("drag " + (anywhere ? std::string() : names[size_t(pick)] + " ") + "from " + at(from) + " to " + at(to));
        Input::PointerDown(from);
        // Counting from 1 makes the last step reach the end point: over 4 frames, x from 100 to
        // 200 moves to 125, 150, 175 and 200.
        for (int i = 1; i <= frames; ++i) {
          co_await NextFrame();
          Input::PointerMove(from + (to - from) * (float(i) / float(frames)));
        }
        co_await NextFrame();
        Input::PointerUp(to);
      }
    } else if (roll < (threshold += kMonkeyKey)) {
      const char* key = kMonkeyKeys[dice.Below(int(std::size(kMonkeyKeys)))];
      tell(std::string("key ") + key);
      Input::KeyDown(key);
      co_await NextFrame();
      Input::KeyUp(key);
    } else if (roll < (threshold += kMonkeyFocus)) {
      tell("focus lost and gained");
      Application::NotifyFocus(false);
      // Waits 1 to 8 frames. Focus is given back before the next event begins, so events don't
      // overlap.
      co_await MonkeyWaitFrames(1 + dice.Below(kMonkeyMaxHoldFrames));
      Application::NotifyFocus(true);
    } else {
      tell("pause and resume");
      Application::NotifyPause(true);
      co_await MonkeyWaitFrames(1 + dice.Below(kMonkeyMaxHoldFrames));
      Application::NotifyPause(false);
    }
    co_await MonkeyWaitFrames(1 + dice.Below(kMonkeyMaxGapFrames));
  }
  std::fprintf(stderr, "monkey %llu: all %lld events played\n", static_cast<unsigned long long>(seed),
               static_cast<long long>(events));
  Application::Quit();
}

constexpr double kMonkeyMaxNumber = 1e12;

// The range is checked before the whole-number test, whose cast would
// overflow on a huge value.
bool ParseMonkeyCount(const std::string& text, double& value) {
  // 2.5 fails the last test, because its floor is 2. Whole numbers up to the limit lie well below
  // 2^53, so a double holds them exactly and the later casts to integers lose nothing.
  return Script::ParseNumber(text, value) && value >= 0 && value <= kMonkeyMaxNumber &&
         value == std::floor(value);
}

std::string ValidateMonkey(const std::vector<std::string>& args) {
  double seed, events;
  if (!ParseMonkeyCount(args[0], seed) || !ParseMonkeyCount(args[1], events))
    return "monkey takes SEED EVENTS, two whole numbers, got '" + args[0] + " " + args[1] + "'";
  return "";
}

}  // namespace

std::vector<Node*> UiMonkey::PointerTargets() {
  std::vector<Node*> found;
  for (Scene* scene : {SceneManager::ActiveScene(), SceneManager::PersistentScene()}) {
    if (scene) CollectPointerTargets(*scene->root(), found);
  }
  return found;
}

void UiMonkey::RegisterScriptCommands() {
  if (Script::FindCommand("monkey")) return;
  Script::RegisterCommand("monkey", {2, 2, ValidateMonkey, [](const ScriptEvent& e) {
                                       double seed = 0, events = 0;
                                       Script::ParseNumber(e.args[0], seed);
                                       Script::ParseNumber(e.args[1], events);
                                       // The casts rely on the range that ValidateMonkey checks.
                                       // The script line is answered at once, while the events
                                       // play over the following frames.
                                       Scheduler::Start(MonkeyPlay(uint64_t(seed), int64_t(events)));
                                       return std::string();
                                     }});
}

}  // namespace engine
