/*
 * Keeps one profile document for the whole process, made on first access. Reset replaces it, so a
 * reference taken from Data must not be kept across one.
 */
#include "src/framework/local_profile.h"

#include "src/framework/local_config.h"

namespace drumfield {
namespace {
std::unique_ptr<ProfileData>& Profile() {
  static std::unique_ptr<ProfileData> profile = std::make_unique<ProfileData>();
  return profile;
}
}  // namespace

ProfileData& LocalProfile::Data() { return *Profile(); }
ModuleTypes LocalProfile::GetDependencies() { return ModuleTypesOf<LocalConfig>(); }
void LocalProfile::Reset() { Profile() = std::make_unique<ProfileData>(); }

}  // namespace drumfield
