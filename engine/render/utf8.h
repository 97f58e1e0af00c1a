#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads the code point at `pos` and moves `pos` past it. Malformed bytes
// read as U+FFFD one byte at a time, so any input makes progress.
char32_t NextCodePoint(std::string_view text, size_t& pos);
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace engine
