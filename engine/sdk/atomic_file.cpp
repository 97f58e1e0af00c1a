/*
 * Saves text so that the target path changes only at the final rename, after the write, flush and
 * close have all succeeded.
 */
#include "engine/sdk/atomic_file.h"

#include <cstdio>
#include <system_error>

#include "engine/app/persistent_storage.h"

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  // Closed even after a failed write, so the handle is released before the temporary file is
  // removed.
  const bool closed = std::fclose(file) == 0;
  std::error_code error;
  if (!written || !closed) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  PersistentStorage::Commit();
  return true;
}

}  // namespace engine
