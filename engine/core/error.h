#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

// Errors travel as exception pointers, so promises, routines and listeners
// can carry whatever was thrown.
using Error = std::exception_ptr;

inline Error MakeError(const std::string& text) {
  return std::make_exception_ptr(std::runtime_error(text));
}

// The full text of an error, for log lines.
inline std::string ErrorText(const Error& error) {
  if (!error) return "unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (const std::string& s) {
    return s;
  } catch (const char* s) {
    return s;
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace engine
