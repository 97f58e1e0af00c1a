#pragma once
// The coroutine support library under its standard names. The web
// toolchain's libc++ ships it only in its Technical Specification form, which
// the compiler there accepts in the same way.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
