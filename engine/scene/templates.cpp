/*
 * Keeps a process-wide map from normalised path to shared template definition, and builds node
 * trees by calling a definition's factory. Registered and scene-local templates are the same kind
 * of handle, so instantiating treats both alike.
 */
#include "engine/scene/templates.h"

#include <algorithm>
#include <map>

#include "engine/scene/node.h"

namespace engine {
namespace {
// Templates are code registered once; they hold no state of any game.
std::map<std::string, ObjectTemplate>& Registry() {
  static std::map<std::string, ObjectTemplate> registry;
  return registry;
}
}  // namespace

// Just the slashes are unified and case still counts: "Fx\meteor" and "Fx/meteor" share a key,
// "fx/meteor" does not.
std::string Templates::NormalizePath(const std::string& path) {
  std::string out = path;
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

ObjectTemplate Templates::Register(const std::string& path, std::function<Node*(Node* parent)> build,
                                  const std::type_info* primaryBehaviour) {
  auto def = std::make_shared<TemplateDef>(TemplateDef{path, std::move(build), primaryBehaviour});
  // A repeated path replaces the entry, but handles given out earlier keep the old definition
  // alive. The definition itself holds the path as it was written.
  Registry()[NormalizePath(path)] = def;
  return def;
}

ObjectTemplate Templates::Find(const std::string& path) {
  auto it = Registry().find(NormalizePath(path));
  return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> Templates::Paths() {
  std::vector<std::string> out;
  for (auto& [key, def] : Registry()) out.push_back(def->path);
  return out;
}

ObjectTemplate Templates::Make(std::string name, std::function<Node*(Node* parent)> build,
                               const std::type_info* primaryBehaviour) {
  return std::make_shared<TemplateDef>(TemplateDef{std::move(name), std::move(build), primaryBehaviour});
}

Node* Templates::Instantiate(const ObjectTemplate& objectTemplate, Node* parent) {
  // An empty handle, such as a failed lookup, yields null here.
  if (!objectTemplate || !objectTemplate->build) return nullptr;
  return objectTemplate->build(parent);
}

}  // namespace engine
