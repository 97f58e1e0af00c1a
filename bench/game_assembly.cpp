// The benchmarks run the game's modules as the binary assembles them.
#include "src/app/game_assembly.h"

namespace {

const bool kAssembled = (drumfield::AssembleGame(), true);

}  // namespace
