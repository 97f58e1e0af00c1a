#pragma once
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_name.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/panel.h"
#include "src/framework/behaviours/common_with_model.h"
#include "src/framework/behaviours/single_instance.h"

namespace drumfield {

// The one manager of a scene's menus (full screens, one at a time), side
// menus (at most one beside the menu) and popups (stacked dialogs). It finds
// every panel of the scene's canvases before the first frame and keeps the
// open popups as breadcrumbs, bottom first.
class PopupManager : public engine::Behaviour, public SingleInstance<PopupManager> {
 public:
  using PanelRef = engine::Weak<engine::Panel>;

  static constexpr const char* kDefaultOpenSound = "quick";
  static constexpr const char* kDefaultCloseSound = "close";

  std::string sound = kDefaultOpenSound;
  std::string soundClose = kDefaultCloseSound;

  // Every panel of that kind found in the scene, in search order.
  const std::vector<PanelRef>& AllMenus() const { return allMenus_; }
  const std::vector<PanelRef>& AllPopups() const { return allPopups_; }
  const std::vector<PanelRef>& AllSideMenus() const { return allSideMenus_; }
  // The current menu and the open side menu, or null.
  engine::Panel* CurActiveMenu() const { return curActiveMenu_.Get(); }
  engine::Panel* CurActiveSideMenu() const { return curActiveSideMenu_.Get(); }
  // Whether the first menu is animated in rather than shown as placed; the
  // scene sets it before the first frame.
  bool AnimateFirstMenuAtStart() const { return animateFirstMenuAtStart_; }
  void SetAnimateFirstMenuAtStart(bool animate) { animateFirstMenuAtStart_ = animate; }
  // A delayed menu switch is pending.
  bool WaitingToSwitch() const { return waitingToSwitch_; }

  void OpenMenu(const std::string& menuName);
  // Also redraws the menu's Common behaviour, if it has one.
  void OpenMenu(engine::Panel* menu);
  void NextMenu();
  void OpenSideMenu(const std::string& sideMenuName);
  void OpenSideMenu(engine::Panel* sideMenu);
  void CloseSideMenu();
  // An empty `model` opens the popup without one (or, when it is already
  // open, redraws it with the model it has).
  void OpenPopup(const std::string& popupName, const std::any& model = {});
  // The typed door: opens the popup shown by behaviour P, found by P::kName
  // (or P::PopupName(model) where one behaviour serves several popups), with
  // a model of the type P shows. A popup of that name that shows another
  // kind of model stays shut and the error names both. True when it opened.
  template <class P>
  bool Open(const typename P::ModelType& model);
  // The same for a popup that takes no model.
  template <class P>
  bool Open();
  void ClosePopup();
  // The top popup, or null.
  engine::Panel* CurrentPopup() const;
  void GetAllHolders();
  // The open popups that still exist, bottom first.
  std::vector<engine::Panel*> Breadcrumbs() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OpenPopup(engine::Panel& popup, const std::any& model);
  // Whether a popup's behaviour shows models of one type.
  using ModelCheck = bool (*)(const Common* shown);
  template <class M>
  static bool Shows(const Common* shown) {
    return dynamic_cast<const CommonWithModel<M>*>(shown) != nullptr;
  }
  bool OpenChecked(const std::string& popupName, const std::any& model, ModelCheck shows, const std::string& modelType);
  // Steps shared by both OpenMenu forms once the target is known.
  void SwitchTo(engine::Panel& target);
  engine::Routine ShowAfter(float seconds, PanelRef target);
  static void ShowActivated(engine::Panel& panel);

  std::vector<PanelRef> allMenus_, allPopups_, allSideMenus_;
  PanelRef curActiveMenu_;
  PanelRef curActiveSideMenu_;
  bool animateFirstMenuAtStart_ = false;
  bool waitingToSwitch_ = false;
  // `switchingEnum`: the routine of the pending delayed switch.
  std::optional<engine::Scheduler::Id> switchingEnum;
  // The open popups, bottom first; the last is on top.
  std::vector<PanelRef> breadcrumbs;
  int locatorId_ = 0;
};

template <class P>
bool PopupManager::Open(const typename P::ModelType& model) {
  using M = typename P::ModelType;
  std::string name;
  if constexpr (requires { P::PopupName(model); }) {
    name = P::PopupName(model);
  } else {
    name = P::kName;
  }
  return OpenChecked(name, std::any(model), &Shows<M>, engine::TypeName<M>());
}

template <class P>
bool PopupManager::Open() {
  return OpenChecked(P::kName, std::any{}, nullptr, "");
}

}  // namespace drumfield
