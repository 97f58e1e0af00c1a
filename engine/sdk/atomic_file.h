#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Replaces `path` with `text`: written to a temporary file beside it, flushed
// and renamed over the old one, so a reader never sees half a file. False
// when any step fails; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

}  // namespace engine
