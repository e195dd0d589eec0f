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
  void Append(std::string_view text) noexcept {
    for (char c : text) Push(c);
  }
  bool Empty() const noexcept { return size_ == 0; }
  std::size_t Size() const noexcept { return size_; }
  std::string_view View() const noexcept { return {data_, size_}; }
  std::string Str() const { return std::string(data_, size_); }

 private:
  char data_[kCapacity];
  std::size_t size_ = 0;
};

}  // namespace tt::numbers
