/*
 * Gathers the tabs below a node and keeps one of them selected. Both Select overloads switch every
 * live tab, record the choice and then tell `onSelect`; Start and OnEnable make sure a first
 * choice exists.
 */
#include "src/ui/tab_group.h"

#include "engine/scene/node.h"
#include "src/ui/tab.h"

namespace drumfield {

void TabGroup::CollectTabs() {
  tabs.clear();
  std::vector<Tab*> found;
  node()->CollectBehavioursInChildren<Tab>(found, true);
  for (auto* tab : found) {
    tab->group = this;
    tabs.push_back(tab);
  }
}

Tab* TabGroup::FirstTab() const {
  for (auto& ref : tabs) {
    if (auto* tab = ref.Get()) return tab;
  }
  return nullptr;
}

void TabGroup::Select(Tab* tab) {
  for (auto& ref : tabs) {
    if (auto* t = ref.Get()) t->Select(t == tab);
  }
  selected = tab;
  // A null `tab` deselects them all, and listeners hear an empty name.
  onSelect.Invoke(tab && tab->node() ? tab->node()->name() : std::string());
}

void TabGroup::Select(const std::string& tabName) {
  for (auto& ref : tabs) {
    Tab* t = ref.Get();
    if (!t) continue;
    bool match = t->node()->name() == tabName;
    t->Select(match);
    // When several tabs share the name, the last one is remembered.
    if (match) selected = t;
  }
  onSelect.Invoke(tabName);
}

void TabGroup::Start() {
  CollectTabs();
  // OnEnable may have chosen already; choosing again here would notify the listeners twice.
  if (!selected) {
    if (Tab* first = FirstTab()) Select(first);
  }
}

void TabGroup::OnEnable() {
  if (tabs.empty()) CollectTabs();
  // Selecting the remembered tab again reapplies its visuals and notifies `onSelect` on each
  // enable.
  if (Tab* again = selected ? selected.Get() : FirstTab()) Select(again);
}

}  // namespace drumfield
