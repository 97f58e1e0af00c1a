#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <map>

#include "engine/core/runtime.h"

namespace engine {
namespace {
// The log as the running game sees it: its file, its capture, its listeners.
struct LogState {
  std::ofstream file;
  std::string filePath;
  PlatformLog::Sink sink;
  bool quiet = false;
  std::map<int, PlatformLog::Sink> listeners;
  int nextListener = 1;
  bool notifying = false;
};
LogState& TheLog() { return Runtime::Current().Get<LogState>(); }
}  // namespace

void PlatformLog::Info(const std::string& text) { Write(Level::Info, text); }
void PlatformLog::Error(const std::string& text) { Write(Level::Error, text); }

void PlatformLog::Write(Level level, const std::string& text) {
  const char* tag = level == Level::Error ? "E " : "I ";
  Runtime* runtime = Runtime::Find();
  if (!runtime) {
    // A thread with no game (a worker, the process's start or end) writes to stderr alone.
    std::fprintf(stderr, "%s%s\n", tag, text.c_str());
    return;
  }
  auto& s = runtime->Get<LogState>();
  if (!s.quiet) {
    std::fprintf(stderr, "%s%s\n", tag, text.c_str());
  }
  if (s.file.is_open()) {
    s.file << tag << text << '\n';
    s.file.flush();
    // A full disk or a device that takes nothing: said once, on stderr,
    // which is all that is left; the run goes on.
    if (!s.file) {
      s.file.close();
      std::fprintf(stderr, "drumfield: warning: the log file %s cannot be written; it stops here\n",
                   s.filePath.c_str());
    }
  }
  if (s.sink) s.sink(level, text);
  if (!s.listeners.empty() && !s.notifying) {
    s.notifying = true;
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) listener(level, text);
    s.notifying = false;
  }
}

bool PlatformLog::OpenFile(const std::string& path) {
  auto& s = TheLog();
  s.file.close();
  s.file.clear();
  s.file.open(path, std::ios::out | std::ios::trunc);
  s.filePath = path;
  return s.file.is_open();
}

void PlatformLog::CloseFile() { TheLog().file.close(); }
void PlatformLog::SetSink(Sink sink) { TheLog().sink = std::move(sink); }
void PlatformLog::SetQuiet(bool quiet) { TheLog().quiet = quiet; }

int PlatformLog::AddListener(Sink listener) {
  auto& s = TheLog();
  const int id = s.nextListener++;
  s.listeners[id] = std::move(listener);
  return id;
}

void PlatformLog::RemoveListener(int id) { TheLog().listeners.erase(id); }

}  // namespace engine
