#pragma once
#include <cstdint>

namespace drumfield::bench {

// Heap allocations made on the calling thread so far (operator new is
// replaced in this binary only).
uint64_t AllocationCount();

}  // namespace drumfield::bench
