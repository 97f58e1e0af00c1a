#include "src/battle_view/chunk.h"
