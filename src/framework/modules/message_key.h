#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace drumfield {

// A key of the message hub: either an identity token, created once and held
// in a class's shared field, which matches only itself, or a text key such as
// "BottomMenu", which matches any equal text.
class MessageKey {
 public:
  // The text an identity token prints in error messages.
  static constexpr const char* kTokenText = "System.Object";

  static MessageKey Token() { return MessageKey(std::make_shared<const char>('\0')); }
  MessageKey(const char* text) : text_(text) {}
  MessageKey(std::string text) : text_(std::move(text)) {}

  bool IsToken() const { return token_ != nullptr; }
  const std::string& Text() const {
    static const std::string tokenText = kTokenText;
    return token_ ? tokenText : text_;
  }
  bool operator==(const MessageKey& other) const {
    return token_ || other.token_ ? token_ == other.token_ : text_ == other.text_;
  }
  size_t Hash() const {
    return token_ ? std::hash<const void*>()(token_.get()) : std::hash<std::string>()(text_);
  }

 private:
  explicit MessageKey(std::shared_ptr<const char> token) : token_(std::move(token)) {}
  std::shared_ptr<const char> token_;
  std::string text_;
};

}  // namespace drumfield

template <>
struct std::hash<drumfield::MessageKey> {
  size_t operator()(const drumfield::MessageKey& key) const noexcept { return key.Hash(); }
};
