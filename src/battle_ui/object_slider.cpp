/*
 * Fits the row of boxes to the model on each populate, creating missing boxes and hiding surplus
 * ones.
 */
#include "src/battle_ui/object_slider.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace drumfield {

void ObjectSlider::Populate() {
  const ObjectSliderModel* m = model();
  if (!m || !node()) return;
  if (!inited) {
    // The placeholders a layout was designed with.
    for (const auto& child : node()->children()) engine::Node::Destroy(child.get());
    inited = true;
  }
  const int whole = int(m->value);
  // Covers the boxes already made as well, so those past a reduced maximum are visited and hidden.
  const size_t count = std::max(size_t(std::max(m->max, 0)), list.size());
  for (size_t i = 0; i < count; ++i) {
    if (i == list.size()) {
      engine::Node* box = boxTemplate ? engine::Templates::Instantiate(boxTemplate, node()) : nullptr;
      list.emplace_back(box ? box->GetBehaviour<ObjectSliderEntry>() : nullptr);
    }
    ObjectSliderEntry* entry = list[i].Get();
    if (!entry) continue;
    const int index = int(i);
    entry->node()->SetActive(index < m->max);
    ObjectSliderEntryModel boxModel;
    boxModel.backColor = m->boxDisabledColor;
    // With a value of 2.5, boxes 0 and 1 get 2.5 and 1.5, which the entry clamps to full, and box
    // 2 gets 0.5 in the halfed colour.
    boxModel.innerValue = m->value - float(index);
    boxModel.color = index < whole ? m->boxColor : m->halfedColor;
    entry->Populate(boxModel);
  }
}

}  // namespace drumfield
