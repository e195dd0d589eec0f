#pragma once
// A fixed-capacity character buffer the number formatters write into, so a
// result is built without heap traffic and copied into its string once.

#include <cstddef>
#include <string>
#include <string_view>

namespace tt::numbers {

class SmallText {
 public:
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
  void Append(std::string_view text) noexcept {
    for (char c : text) Push(c);
  }
  bool Empty() const noexcept { return size_ == 0; }
  std::size_t Size() const noexcept { return size_; }
  std::string_view View() const noexcept { return {data_, size_}; }
  // Short texts are copied as a fixed-size block (a few moves instead of a
  // memcpy call) that every library's inline string buffer holds, then cut
  // to length.
  std::string Str() const {
    if (size_ <= 8) return Block<8>();
    if (size_ <= 10) return Block<10>();
    // Every library with a string of 24 bytes or more keeps 15 chars inline.
    if (sizeof(std::string) >= 24 && size_ <= 15) return Block<15>();
    return std::string(data_, size_);
  }

 private:
  template <std::size_t kBlock>
  std::string Block() const {
    std::string text(data_, kBlock);
    text.resize(size_);
    return text;
  }

  char data_[kCapacity] = {};
  std::size_t size_ = 0;
};

}  // namespace tt::numbers
