#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drumfield {

// `drumfield replay FILE`: fights the battle of a battle log again without a
// window (the log `--battle-log` keeps, or one written by hand) and prints
// how it ended and the digest of its final state. With `--threads N` the
// same log is fought on N threads side by side, which must all end alike.
class ReplayCommand {
 public:
  static constexpr const char* kName = "replay";
  static constexpr int kMaxThreads = 64;

  struct Options {
    std::string file;
    int threads = 1;
    // Stop once the battle has run this many steps (to look at it then).
    std::optional<int64_t> stopAt;
    // List every object on the field where the replay ends or stops.
    bool units = false;
    std::string assets;
    bool help = false;
  };

  static std::string Usage();
  static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
  // Replays and prints; the process's exit code: a refused or unreadable
  // log, threads that disagree, or an end other than the one the log
  // recorded all fail.
  static int Run(const Options& options);
  static int Main(const std::vector<std::string>& args);
};

}  // namespace drumfield
