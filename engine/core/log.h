#pragma once
#include <functional>
#include <string>

namespace engine {

// The platform log: stderr, plus a file when one is opened (--log). Tests can
// capture lines through a sink. The file, the sink, the quiet switch and the
// listeners belong to the running game; a thread with none writes to stderr.
class PlatformLog {
 public:
  enum class Level { Info, Error };
  using Sink = std::function<void(Level, const std::string&)>;

  static void Info(const std::string& text);
  static void Error(const std::string& text);
  static void Write(Level level, const std::string& text);

  // Also writes every line to `path`; false when the file cannot be opened.
  // A file that stops taking lines (a full disk) is closed with a warning on
  // stderr, and the log goes on without it.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
  // Replaces the extra sink (tests); an empty function removes it.
  static void SetSink(Sink sink);
  // Stops writing to stderr (tests that expect many lines).
  static void SetQuiet(bool quiet);
  // Listeners hear every line after it was written (crash and error
  // reporting); a listener that writes to the log itself is not called again
  // for that line. AddListener returns the id to remove it with.
  static int AddListener(Sink listener);
  static void RemoveListener(int id);
};

}  // namespace engine
