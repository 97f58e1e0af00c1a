#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace drumfield {

// What a simulated battle needs of one field piece: how many rows it covers
// and which of its cells are blocked, relative to the row it starts at.
struct FieldPiece {
  int height = 0;
  std::vector<engine::Int2> obstacles;
};

// Reads field pieces from their registered templates, the same ones the
// battle scene stacks, so a simulated field has the scene's obstacles.
// Building a template touches the scene graph: read every piece a run needs
// on the main thread before battles start on workers; `Find` of a piece read
// before only looks it up.
class FieldPieces {
 public:
  // Null when no template of that name is registered or it carries no piece.
  const FieldPiece* Find(const std::string& name) const;
  // Reads the piece if it was not read yet; then as Find.
  const FieldPiece* Load(const std::string& name);

 private:
  std::map<std::string, std::optional<FieldPiece>> pieces_;
};

}  // namespace drumfield
