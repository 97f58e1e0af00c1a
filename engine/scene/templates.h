#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Node;

// An object template (prefab): a factory that builds a node tree under a
// parent. Templates are registered under their asset path
// ("Gearloom\SceneLoader", "Fx/meteor"); either slash works.
struct TemplateDef {
  std::string path;
  std::function<Node*(Node* parent)> build;
  // The class of the behaviour that drives the template's top node, when
  // lists need to know it without building one.
  const std::type_info* primaryBehaviour = nullptr;
};
using ObjectTemplate = std::shared_ptr<const TemplateDef>;

class Templates {
 public:
  static ObjectTemplate Register(const std::string& path, std::function<Node*(Node* parent)> build,
                                 const std::type_info* primaryBehaviour = nullptr);
  // Absent when nothing is registered under `path`.
  static ObjectTemplate Find(const std::string& path);
  static std::vector<std::string> Paths();
  // A template that is not registered anywhere (scene-local).
  static ObjectTemplate Make(std::string name, std::function<Node*(Node* parent)> build,
                             const std::type_info* primaryBehaviour = nullptr);
  // Builds the template under `parent` (the active scene's top when null).
  static Node* Instantiate(const ObjectTemplate& objectTemplate, Node* parent = nullptr);
  static std::string NormalizePath(const std::string& path);
};

}  // namespace engine
