#pragma once
// Reaches the coroutine library under one name: <coroutine> natively, the
// experimental header under emscripten, whose libc++ has only that one.

#if defined(__EMSCRIPTEN__) || !__has_include(<coroutine>)
#include <experimental/coroutine>
// Every coroutine definition warns that the experimental traits go away in a
// later LLVM; this toolchain has no other, so the warning says nothing here.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace tt::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace tt::coro
#else
#include <coroutine>
namespace tt::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace tt::coro
#endif
