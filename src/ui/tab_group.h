#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

class Tab;

// The tabs below this node (inactive ones too); one of them is selected.
class TabGroup : public Common {
 public:
  std::vector<engine::Weak<Tab>> tabs;
  // Hears the selected tab's node name.
  engine::UiEvent<std::string> onSelect;
  engine::Weak<Tab> selected;

  void Select(Tab* tab);
  // Selects every tab of that name and deselects the others; `onSelect`
  // hears the name even when no tab has it.
  void Select(const std::string& tabName);
  // Finds the tabs below this node and becomes their group.
  void CollectTabs();

  void OnEnable() override;
  void Start() override;

 private:
  Tab* FirstTab() const;
};

}  // namespace drumfield
