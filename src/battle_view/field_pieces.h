#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/battle/field_piece.h"

namespace drumfield {

// Reads field pieces from their registered templates, the ones the battle
// scene stacks, so every battle, drawn or not, has the scene's obstacles.
// Building a template touches the scene graph: read every piece a run needs
// on the main thread before battles start on workers; `Find` of a piece read
// before only looks it up.
class FieldPieces {
 public:
  // Null when no template of that name is registered or it carries no piece.
  const FieldPiece* Find(const std::string& name) const;
  // Reads the piece if it was not read yet; then as Find.
  const FieldPiece* Load(const std::string& name);
  // Load of every name, in order.
  std::vector<const FieldPiece*> LoadAll(const std::vector<std::string>& names);

 private:
  std::map<std::string, std::optional<FieldPiece>> pieces_;
};

}  // namespace drumfield
