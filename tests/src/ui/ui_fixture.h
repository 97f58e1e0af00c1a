/*
 * Gives UI tests an initialized game with a canvas and a popup manager, and helpers that add
 * panels and read which popups are open. Canvas and manager are null until SetUp has run, so a
 * derived fixture calls it before its own steps. Recorder popups note the models they are shown
 * and can be told to fail.
 */
#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/scene/node.h"
#include "engine/ui/panel.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/ui/popup_manager.h"
#include "src/ui/widgets/widgets.h"
#include "support/engine_fixture.h"
#include "support/game_state.h"

namespace ui_testing {

// A popup body that remembers what it was asked to show.
struct ModelRecorder : drumfield::CommonWithModel<std::string> {
  std::vector<std::string> shown;
  bool fail = false;
  void Populate() override {
    // Throws before anything is recorded, so a failed call leaves the list as it was.
    if (fail) throw std::runtime_error("broken popup");
    shown.push_back(model() ? *model() : "(none)");
  }
};

// A canvas with a popup manager; panels are added before the first frame.
class UiTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The game is given an empty module list before it is initialized below.
    testing_support::UseGame({});
    EngineTest::SetUp();
    engine::Application::SetDevelopmentBuild(true);
    drumfield::Game::Init();
    canvas = drumfield::Widgets::MakeCanvas("Canvas");
    manager = canvas->AddBehaviour<drumfield::PopupManager>();
  }
  void TearDown() override {
    EngineTest::TearDown();
  }

  engine::Panel* AddPanel(const std::string& name, engine::Panel::Kind kind, engine::Node* parent = nullptr) {
    engine::Node* node = drumfield::Widgets::MakeNode(name, parent ? parent : canvas);
    auto* panel = node->AddBehaviour<engine::Panel>();
    panel->kind = kind;
    return panel;
  }
  ModelRecorder* AddPopup(const std::string& name) {
    auto* panel = AddPanel(name, engine::Panel::Kind::Popup);
    // Hidden at once, so the popup does not count as showing until something opens it.
    panel->HideImmediately();
    return panel->node()->AddBehaviour<ModelRecorder>();
  }
  // Names in breadcrumb order, empty when no popup is open.
  std::vector<std::string> OpenNames() const {
    std::vector<std::string> names;
    for (auto* p : manager->Breadcrumbs()) names.push_back(p->name());
    return names;
  }
  // Both are needed: the node must be switched on and the panel itself must report that it is
  // visible.
  static bool Visible(engine::Panel* panel) { return panel->node()->activeSelf() && panel->IsVisible(); }

  engine::Node* canvas = nullptr;
  drumfield::PopupManager* manager = nullptr;
};

}  // namespace ui_testing
