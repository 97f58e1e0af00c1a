#pragma once

namespace drumfield {

// Base of every module's record inside the profile document.
struct ModuleData {
  virtual ~ModuleData() = default;
};

// Base of every module's record inside the configuration document.
struct ModuleConfig {
  virtual ~ModuleConfig() = default;
};

}  // namespace drumfield
