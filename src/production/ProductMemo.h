#pragma once
// One remembered product of two suffix numbers. A cycle multiplies its
// output by factors (the yield below, a card bonus) that change only on a
// purchase or a card level, so most cycles can reuse the last product.

#include <cstring>
#include <string>
#include <type_traits>

#include "numbers/SuffixValue.h"

namespace tt::production {

// Whether two values are the same bits: equal numbers can still differ in a
// zero's sign or their written form, which a product can carry on.
static_assert(std::is_trivially_copyable_v<numbers::SuffixValue>);
inline bool SameBits(const numbers::SuffixValue& a, const numbers::SuffixValue& b) noexcept {
  return std::memcmp(&a, &b, sizeof(numbers::SuffixValue)) == 0;
}

class ProductMemo {
 public:
  // x.Times(y), worked out again only when x or y changed.
  const numbers::SuffixValue& Of(const numbers::SuffixValue& x, const numbers::SuffixValue& y) noexcept {
    if (!valid_ || !SameBits(x, x_) || !SameBits(y, y_)) {
      x_ = x;
      y_ = y;
      product_ = x.Times(y);
      valid_ = true;
    }
    return product_;
  }

 private:
  numbers::SuffixValue x_, y_, product_;
  bool valid_ = false;
};

// x times a whole factor (a card bonus) read as its decimal text reads.
class WholeFactorMemo {
 public:
  const numbers::SuffixValue& Of(const numbers::SuffixValue& x, int factor) {
    if (!read_ || factor != factor_) {
      factor_ = factor;
      value_ = numbers::SuffixValue::Parse(std::to_string(factor));
      read_ = true;
    }
    return product_.Of(x, value_);
  }

 private:
  int factor_ = 0;
  numbers::SuffixValue value_;
  bool read_ = false;
  ProductMemo product_;
};

}  // namespace tt::production
