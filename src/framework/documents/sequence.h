#pragma once
#include "src/framework/documents/json_record.h"

namespace drumfield {

// A saved counter: Next() gives 1, 2, 3 … across sessions.
class Sequence {
 public:
  int Next() { return ++last; }

 private:
  int last = 0;

  DRUMFIELD_RECORD(Sequence, void, last)
};

}  // namespace drumfield
