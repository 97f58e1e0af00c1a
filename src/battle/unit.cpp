/*
 * Binding stores the unit's data and names the scene node, whose world position is the view's
 * position.
 */
#include "src/battle/unit.h"

#include "engine/scene/node.h"

namespace drumfield {

void Unit::Bind(UnitData* unit, const std::string& name) {
  data_ = unit;
  node()->SetName(name);
}
void Unit::Actualize() {}
void Unit::HealthChanged(double) {}
void Unit::Die() {}
engine::Vec3 Unit::GetPosition() const { return node()->WorldPosition(); }

}  // namespace drumfield
