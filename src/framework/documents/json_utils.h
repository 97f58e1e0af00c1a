#pragma once
#include <string>
#include <string_view>

#include "engine/core/file_io.h"
#include "src/framework/documents/json_serializer.h"

// Shared utilities around the documents: deep copies through JSON, plain-text
// files in the persistent folder and unique ids. Other files add their own
// helpers to the same namespace.
namespace drumfield::Utils {

using drumfield::ComposeSerializerSettings;

// A deep copy made by writing the value as indented JSON and reading it back;
// the copy shares nothing with the source.
template <class T>
T Clone(const T& value) {
  const JsonSettings settings = ComposeSerializerSettings();
  return FromJsonText<T>(ToJsonText(value, settings), settings);
}

// Files live in the engine's persistent folder (engine::Application).

// The content of `filename` in the persistent folder, or why there is none:
// missing, not a regular file (never waited on), unreadable, or larger than
// InputLimits::kMaxDocumentBytes.
engine::FileContent ReadTextFile(std::string_view filename);

// The whole content of `filename` in the persistent folder; throws with the
// reason when ReadTextFile finds none.
std::string LoadTextFile(std::string_view filename);

// Creates or replaces `filename` in the persistent folder through
// engine::WriteFileSafely, so a failed write never leaves a half-written
// document; throws when any step fails (the old file is then untouched).
void SaveTextFile(std::string_view filename, std::string_view text);

// Removes the temporary files an interrupted SaveTextFile of `filename` left
// in the persistent folder (only names of its own pattern); returns how many.
int RemoveStaleTempFiles(std::string_view filename);

// A new random id: 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4
// and 12 joined by "-" (version 4 layout).
std::string GenerateUUID();

}  // namespace drumfield::Utils
