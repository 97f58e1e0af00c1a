#include "engine/core/log.h"

#include <cstdio>
#include <fstream>

namespace engine {
namespace {
struct LogState {
  std::ofstream file;
  PlatformLog::Sink sink;
  bool quiet = false;
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

void PlatformLog::Info(const std::string& text) { Write(Level::Info, text); }
void PlatformLog::Error(const std::string& text) { Write(Level::Error, text); }

void PlatformLog::Write(Level level, const std::string& text) {
  auto& s = State();
  const char* tag = level == Level::Error ? "E " : "I ";
  if (!s.quiet) {
    std::fprintf(stderr, "%s%s\n", tag, text.c_str());
  }
  if (s.file.is_open()) {
    s.file << tag << text << '\n';
    s.file.flush();
  }
  if (s.sink) s.sink(level, text);
}

bool PlatformLog::OpenFile(const std::string& path) {
  auto& s = State();
  s.file.close();
  s.file.open(path, std::ios::out | std::ios::trunc);
  return s.file.is_open();
}

void PlatformLog::CloseFile() { State().file.close(); }
void PlatformLog::SetSink(Sink sink) { State().sink = std::move(sink); }
void PlatformLog::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace engine
