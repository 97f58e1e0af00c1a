#pragma once

namespace drumfield {

// Puts the game together on top of the framework: its module registry, the
// default configuration records and the listeners that tie scene changes to
// the tutorial's anchors. Every program that runs the game (the binary, the
// tests, the benchmarks, the tools) calls it once before the first start-up;
// later calls change nothing.
void AssembleGame();

}  // namespace drumfield
