#include "src/battle/chunk.h"
