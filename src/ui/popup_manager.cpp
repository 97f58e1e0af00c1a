/*
 * Shows and hides the scene's panels and keeps track of which are open. Start collects the panels
 * found under canvases and shows one menu. Menu requests then meet in SwitchTo, which swaps at
 * once or through a delayed routine, while popup requests meet in the private OpenPopup, which
 * fills the panel, shows it and puts it on the breadcrumb stack. ClosePopup takes the top off that
 * stack, and the automation locator searches it from the top down. Panels are held weakly, so a
 * destroyed one reads as null.
 */
#include "src/ui/popup_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_automation.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/modules/log.h"
#include "src/ui/ui_audio.h"

namespace drumfield {
namespace {

// The panels found under `node`, by kind.
struct FoundPanels {
  // References, so that the walk fills the manager's own lists directly.
  std::vector<PopupManager::PanelRef>& menus;
  std::vector<PopupManager::PanelRef>& sideMenus;
  std::vector<PopupManager::PanelRef>& popups;
};

void CollectPanels(engine::Node& node, bool insideCanvas, const FoundPanels& found) {
  // Passed by value, so it holds for this node's subtree and not for its siblings. Panels on the
  // canvas node itself count, and inactive nodes are searched too, which is how hidden panels get
  // into the lists.
  insideCanvas = insideCanvas || node.GetBehaviour<engine::Canvas>() != nullptr;
  if (insideCanvas) {
    for (auto* panel : node.GetBehaviours<engine::Panel>()) {
      switch (panel->kind) {
        case engine::Panel::Kind::Menu: found.menus.push_back(panel); break;
        case engine::Panel::Kind::SideMenu: found.sideMenus.push_back(panel); break;
        case engine::Panel::Kind::Popup: found.popups.push_back(panel); break;
      }
    }
  }
  for (auto& child : node.children()) CollectPanels(*child, insideCanvas, found);
}

// The first active UI node called `name` in `node`'s subtree.
engine::Node* FindActiveUiNode(engine::Node& node, const std::string& name) {
  // An inactive node hides its whole subtree, so the search stops here. A parent is tested before
  // its children and wins if both have the name.
  if (!node.activeSelf()) return nullptr;
  if (node.name() == name && node.GetBehaviour<engine::RectTransform>()) return &node;
  for (auto& child : node.children()) {
    if (auto* found = FindActiveUiNode(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void PopupManager::Awake() {
  RegisterInstance();
  // Scripts reach what the player sees: a name is looked up in the open
  // popups first, top one first, so "Close" is the close button on top.
  engine::Weak<PopupManager> self = this;
  // The locator is registered with the engine and not with this node, hence the weak pointer here
  // and the removal by id in OnDestroy.
  locatorId_ = engine::UiAutomation::AddLocator([self](const std::string& name) -> std::optional<engine::Vec2> {
    if (!self) return std::nullopt;
    auto open = self->Breadcrumbs();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
      if (auto* found = FindActiveUiNode(*(*it)->node(), name)) {
        engine::Canvas::UpdateAllLayouts();
        return found->GetBehaviour<engine::RectTransform>()->ScreenCenter();
      }
    }
    return std::nullopt;
  });
}

void PopupManager::OnDestroy() {
  engine::UiAutomation::RemoveLocator(locatorId_);
  ReleaseInstance();
}

void PopupManager::GetAllHolders() {
  // Cleared first, so a repeated call rebuilds the lists without duplicates. The current menus and
  // the open popups are left alone.
  allMenus_.clear();
  allPopups_.clear();
  allSideMenus_.clear();
  if (!node() || !node()->scene()) return;
  CollectPanels(*node()->scene()->root(), false, {allMenus_, allSideMenus_, allPopups_});
}

void PopupManager::Start() {
  GetAllHolders();
  // A current menu that is already set stays; otherwise the first living menu in search order
  // becomes the current one.
  if (!curActiveMenu_) {
    for (auto& menu : allMenus_) {
      if (menu) {
        curActiveMenu_ = menu;
        break;
      }
    }
  }
  for (auto& ref : allMenus_) {
    engine::Panel* menu = ref.Get();
    if (!menu) continue;
    menu->PrepareElements();
    if (menu == curActiveMenu_.Get()) {
      // Hiding it first gives Show a hidden menu to bring in; without this it starts from the menu
      // as placed in the scene.
      if (animateFirstMenuAtStart_) menu->HideImmediately();
      if (!menu->node()->activeSelf()) menu->node()->SetActive(true);
      menu->Show(!menu->ignoreEventsOnInitialization);
    } else {
      menu->HideImmediately();
    }
  }
}

void PopupManager::ShowActivated(engine::Panel& panel) {
  if (!panel.node()->activeSelf()) panel.node()->SetActive(true);
  panel.Show();
}

engine::Routine PopupManager::ShowAfter(float seconds, PanelRef target) {
  waitingToSwitch_ = true;
  // Menu animations run on real time, so the switch does too: a paused game
  // still changes screens.
  co_await engine::RealSeconds(seconds);
  // The menu may have been destroyed during the wait. The waiting flag is cleared either way, or
  // OpenMenu would refuse all later requests.
  if (auto* panel = target.Get()) ShowActivated(*panel);
  waitingToSwitch_ = false;
  switchingEnum.reset();
}

void PopupManager::SwitchTo(engine::Panel& target) {
  engine::Panel* last = curActiveMenu_.Get();
  float switchAfter = last ? last->switchAfter : 0;
  if (switchAfter != 0) {
    if (switchingEnum) StopRoutine(*switchingEnum);
    // The wait is a share of the old menu's hiding time: 0.5 seconds with a `switchAfter` of 0.4
    // waits 0.2 seconds, so the new menu appears while the old one is still leaving.
    float wait = last->TotalHidingDuration() * switchAfter;
    switchingEnum = StartRoutine(ShowAfter(wait, &target));
  } else {
    ShowActivated(target);
  }
  // Set at once even for a delayed switch, so the current menu can be one that is not on screen
  // yet.
  curActiveMenu_ = &target;
  // Opening the menu that is already current shows it again without hiding it.
  if (last && last != &target) last->Hide();
}

void PopupManager::OpenMenu(const std::string& menuName) {
  // Requests made during a delayed switch are dropped, not queued.
  if (waitingToSwitch_) return;
  engine::Panel* target = nullptr;
  for (auto& ref : allMenus_) {
    engine::Panel* menu = ref.Get();
    if (!menu) {
      engine::PlatformLog::Error("Found an empty element in the menu's list, please make sure there's no empty elements");
      continue;
    }
    if (menu->name() == menuName) {
      target = menu;
      break;
    }
  }
  if (!target) {
    engine::PlatformLog::Error("There's no menu named \"" + menuName + "\" inside Menu Manager's \"All Menus\"  list.");
    return;
  }
  SwitchTo(*target);
}

void PopupManager::OpenMenu(engine::Panel* menu) {
  if (waitingToSwitch_) return;
  engine::Panel* target = nullptr;
  for (auto& ref : allMenus_) {
    engine::Panel* candidate = ref.Get();
    if (!candidate) {
      engine::PlatformLog::Error("Found an empty element in the menu's list, please make sure there's no empty elements");
      continue;
    }
    // The menu has to be in the collected list: one created after the last GetAllHolders is
    // refused, and so is null.
    if (candidate == menu) {
      target = candidate;
      break;
    }
  }
  if (!target) {
    std::string name = menu && menu->node() ? menu->name() : "null";
    engine::PlatformLog::Error("There's no menu named \"" + name + "\" inside Menu Manager's \"All Menus\"  list.");
    return;
  }
  // The content is filled before the switch starts, so the menu does not come in with old content.
  // The form that takes a name leaves filling to its caller.
  if (auto* common = target->node()->GetBehaviour<Common>()) common->Populate();
  SwitchTo(*target);
}

void PopupManager::NextMenu() {
  engine::Panel* current = curActiveMenu_.Get();
  if (!current) return;
  // A menu without a next one ends the chain and nothing happens. The request can also be dropped
  // by OpenMenu while a switch is pending.
  if (engine::Panel* next = current->nextMenu.Get()) OpenMenu(next);
}

void PopupManager::OpenSideMenu(const std::string& sideMenuName) {
  engine::Panel* prev = curActiveSideMenu_.Get();
  bool matched = false;
  for (auto& ref : allSideMenus_) {
    engine::Panel* side = ref.Get();
    if (!side || side->name() != sideMenuName) continue;
    ShowActivated(*side);
    curActiveSideMenu_ = side;
    matched = true;
  }
  // If nothing matched, the current side menu is still `prev`, so it stays open. Reopening the
  // same one does not hide it either.
  if (prev && prev != curActiveSideMenu_.Get()) prev->Hide();
  if (!matched) {
    engine::PlatformLog::Error("There's no side menu named \"" + sideMenuName +
                               "\" inside Menu Manager's  \"All Side Menus\" list.");
  }
}

void PopupManager::OpenSideMenu(engine::Panel* sideMenu) {
  engine::Panel* prev = curActiveSideMenu_.Get();
  bool matched = false;
  for (auto& ref : allSideMenus_) {
    engine::Panel* side = ref.Get();
    if (!side || side != sideMenu) continue;
    ShowActivated(*side);
    curActiveSideMenu_ = side;
    matched = true;
  }
  if (prev && prev != curActiveSideMenu_.Get()) prev->Hide();
  if (!matched) {
    std::string name = sideMenu && sideMenu->node() ? sideMenu->name() : "null";
    engine::PlatformLog::Error("There's no side menu named \"" + name +
                               "\" inside Menu Manager's  \"All Side Menus\" list.");
  }
}

void PopupManager::CloseSideMenu() {
  if (engine::Panel* side = curActiveSideMenu_.Get()) side->Hide();
  // Forgotten here so that the next OpenSideMenu does not hide it a second time.
  curActiveSideMenu_.Reset();
}

void PopupManager::OpenPopup(const std::string& popupName, const std::any& model) {
  for (auto& ref : allPopups_) {
    engine::Panel* popup = ref.Get();
    if (popup && popup->name() == popupName) {
      OpenPopup(*popup, model);
      return;
    }
  }
  engine::PlatformLog::Error("Opening Pop-up faild. Couldn't find a pop-up with the name " + popupName +
                             ". Please make sure its listed in the Pop-ups list.");
}

bool PopupManager::OpenChecked(const std::string& popupName, const std::any& model, ModelCheck shows,
                               const std::string& modelType) {
  for (auto& ref : allPopups_) {
    engine::Panel* popup = ref.Get();
    if (!popup || popup->name() != popupName) continue;
    // Checked before anything changes, so a refused popup leaves the stack and its content as they
    // were. A popup without a Common fails the check, because casting null gives null; popups that
    // take no model pass a null `shows` and skip it. The first popup of that name decides, with no
    // search for another.
    if (shows && !shows(popup->node()->GetBehaviour<Common>())) {
      engine::PlatformLog::Error("The pop-up " + popupName + " was not opened: it does not show a " + modelType + ".");
      return false;
    }
    OpenPopup(*popup, model);
    return true;
  }
  engine::PlatformLog::Error("Opening Pop-up faild. Couldn't find a pop-up with the name " + popupName +
                             ". Please make sure its listed in the Pop-ups list.");
  return false;
}

void PopupManager::OpenPopup(engine::Panel& popup, const std::any& model) {
  UiAudio::Play(sound);
  // Popups destroyed with their nodes leave the stack.
  std::erase_if(breadcrumbs, [](const PanelRef& ref) { return !ref; });
  auto found = std::find(breadcrumbs.begin(), breadcrumbs.end(), &popup);
  bool wasOpen = found != breadcrumbs.end();
  if (wasOpen) {
    // Reopening a popup closes what lies above it. With A, B and C open, opening B hides C and
    // cuts the stack back to A; B is pushed again at the end.
    for (auto above = found + 1; above != breadcrumbs.end(); ++above) (*above)->Hide();
    breadcrumbs.erase(found, breadcrumbs.end());
  }
  if (auto* common = popup.node()->GetBehaviour<Common>()) {
    try {
      if (!model.has_value() && wasOpen) {
        common->Populate();
      } else {
        common->Populate(model);
      }
    } catch (const std::exception& e) {
      // A failed fill is logged and the popup still opens, so an error in one popup's content does
      // not stop the caller.
      Log::Error(common->GetSignature() + " failed to populate: " + e.what());
    } catch (...) {
      Log::Error(common->GetSignature() + " failed to populate");
    }
  }
  // The last sibling is drawn over the others, which matches the popup's place at the end of the
  // stack.
  popup.node()->SetAsLastSibling();
  ShowActivated(popup);
  breadcrumbs.push_back(&popup);
}

void PopupManager::ClosePopup() {
  UiAudio::Play(soundClose);
  // Destroyed popups go first, so the last reference is a living panel and can be hidden below
  // without a null check. The closing sound has played by then, even if nothing is open.
  std::erase_if(breadcrumbs, [](const PanelRef& ref) { return !ref; });
  Log::Message("POPUPS: " + std::to_string(breadcrumbs.size()) + ", closing last one");
  if (breadcrumbs.empty()) return;
  engine::Panel* top = breadcrumbs.back().Get();
  breadcrumbs.pop_back();
  top->Hide();
}

engine::Panel* PopupManager::CurrentPopup() const {
  for (auto it = breadcrumbs.rbegin(); it != breadcrumbs.rend(); ++it) {
    // Destroyed popups are skipped but not removed, as this method is const; opening or closing a
    // popup clears them out.
    if (auto* popup = it->Get()) return popup;
  }
  return nullptr;
}

std::vector<engine::Panel*> PopupManager::Breadcrumbs() const {
  std::vector<engine::Panel*> open;
  for (auto& ref : breadcrumbs) {
    if (auto* popup = ref.Get()) open.push_back(popup);
  }
  return open;
}

}  // namespace drumfield
