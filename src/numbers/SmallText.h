#pragma once
// A fixed-capacity character buffer the number formatters write into, so a
// result is built without heap traffic and copied into its string once.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace tt::numbers {

// The first `size` characters of `block` as a string. Short texts are
// copied as a fixed-size block (a few moves instead of a memcpy call) that
// every library's inline string buffer holds, then cut to length, so the
// first kStringBlock bytes of block must be set even past size.
inline constexpr std::size_t kStringBlock = 16;
[[gnu::always_inline]] inline std::string StringOfBlock(const char* block, std::size_t size);

class SmallText {
 public:
  SmallText() noexcept { std::memset(data_, 0, kStringBlock); }

  // Large enough for the longest text any formatter writes: a sign, the 39
  // integer digits of the largest float, a point, 3 decimals and a suffix.
  static constexpr std::size_t kCapacity = 64;

  void Push(char c) noexcept {
    if (size_ < kCapacity) data_[size_++] = c;
  }
  // Room for n more characters written in place; nullptr (and nothing
  // reserved) when they would not fit.
  char* Extend(std::size_t n) noexcept {
    if (n > kCapacity - size_) return nullptr;
    char* at = data_ + size_;
    size_ += n;
    return at;
  }
  // Gives back the last n characters of an Extend that were not used.
  void Shrink(std::size_t n) noexcept { size_ -= n; }
  void Append(std::string_view text) noexcept {
    for (char c : text) Push(c);
  }
  bool Empty() const noexcept { return size_ == 0; }
  std::size_t Size() const noexcept { return size_; }
  std::string_view View() const noexcept { return {data_, size_}; }
  std::string Str() const { return StringOfBlock(data_, size_); }

 private:
  // Only the block StringOfBlock copies is cleared; the rest is written
  // before it is read.
  char data_[kCapacity];
  std::size_t size_ = 0;
};

// Every library with a string of 24 bytes or more keeps 15 chars inline;
// the 32-bit one of the web build keeps 10.
inline constexpr std::size_t kInlineString = sizeof(std::string) >= 24 ? 15 : 10;
static_assert(kInlineString < kStringBlock);

namespace detail {

// One named result and one return, so the string is built in place.
[[gnu::always_inline]] inline std::string InlineString(const char* block, std::size_t size) {
  std::string text(block, kInlineString);
  text.resize(size);
  return text;
}

}  // namespace detail

inline std::string StringOfBlock(const char* block, std::size_t size) {
  if (size <= kInlineString) return detail::InlineString(block, size);
  return std::string(block, size);
}

}  // namespace tt::numbers
