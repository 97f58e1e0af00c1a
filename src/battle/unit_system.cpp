/*
 * Keeps Instance pointing at the system that woke last; a destroyed system clears it only while it
 * is still the current one.
 */
#include "src/battle/unit_system.h"

namespace drumfield {

UnitSystem* UnitSystem::Instance = nullptr;

UnitSystem::~UnitSystem() {
  if (Instance == this) Instance = nullptr;
}

void UnitSystem::Awake() { Instance = this; }

Unit* UnitSystem::SpawnUnit() { return nullptr; }
void UnitSystem::Kill(Unit*) {}
void UnitSystem::HighLightUnits(const std::vector<UnitData*>&) {}
void UnitSystem::AnimateUnits(float) {}

}  // namespace drumfield
