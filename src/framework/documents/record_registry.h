#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "src/framework/documents/json_types.h"

namespace drumfield {

// Record classes by name, per declared base class. A record registers itself
// (through DRUMFIELD_RECORD) with its own registry and with those of all its
// ancestors, so a slot declared as Base can create any class derived from it.
template <class Base>
class RecordRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::shared_ptr<Base> (*create)();
    void (*write)(const Base&, Json&, JsonWriter&);
    void (*read)(const Json&, Base&, JsonReader&);
    void (*writeText)(const Base&, JsonTextWriter&);
  };

  static void Add(Entry entry) {
    auto& state = State();
    if (state.byName.contains(entry.name)) return;
    auto stored = std::make_shared<Entry>(std::move(entry));
    state.byType.emplace(stored->type, stored);
    state.byName.emplace(stored->name, stored);
  }
  static const Entry* FindByName(std::string_view name) {
    auto& byName = State().byName;
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second.get();
  }
  static const Entry* FindByType(std::type_index type) {
    auto& byType = State().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second.get();
  }

 private:
  struct Tables {
    std::unordered_map<std::string, std::shared_ptr<Entry>> byName;
    std::unordered_map<std::type_index, std::shared_ptr<Entry>> byType;
  };
  // Record classes are code, registered once; they hold no state of a game.
  static Tables& State() {
    static Tables tables;
    return tables;
  }
};

}  // namespace drumfield
