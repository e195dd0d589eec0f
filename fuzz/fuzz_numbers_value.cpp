// The held suffix number against the text functions on any two texts: each
// operation on the parsed values writes the text the text function returns.
// Sums and differences take results of the notation as operands, as the game
// does, because their text rules compare the operands' texts.

#include <string>

#include "numbers/ForConvertNumbers.h"
#include "numbers/GeneralFloat.h"
#include "numbers/SuffixValue.h"
#include "numbers_fuzz_support.h"

namespace {

using tt::ForConvertNumbers;
using tt::numbers::SuffixValue;

void Same(const char* what, std::string_view a, std::string_view b, const std::string& text, const SuffixValue& value) {
  if (value.Text() != text) numbers_fuzz::Fail(what, a, b, value.Text() + " | " + text);
  const SuffixValue reread = SuffixValue::Parse(text);
  if (reread.mantissa() != value.mantissa() || reread.rank() != value.rank())
    numbers_fuzz::Fail(what, a, b, "held number is not what its text reads back as: " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [a, b] = numbers_fuzz::Split(data, size);
  const SuffixValue x = SuffixValue::Parse(a);
  const SuffixValue y = SuffixValue::Parse(b);

  if (ForConvertNumbers::IsMoney(a, b) != x.AtLeast(y)) numbers_fuzz::Fail("compare", a, b, {});
  Same("factor", a, b, ForConvertNumbers::ConvertNumbersFactor(a, b), x.Times(y));
  for (int flags = 0; flags < 4; ++flags) {
    const bool isFloatReturn = (flags & 1) != 0;
    const bool returnInt = (flags & 2) != 0;
    Same("division", a, b, ForConvertNumbers::ConvertNumbersDivision(a, b, isFloatReturn, false, returnInt),
         x.DividedBy(y, isFloatReturn, returnInt));
  }
  if (ForConvertNumbers::ConvertNumbersDivision(a, b, false, true, false) !=
      tt::numbers::FormatGeneralFloat(x.PlainQuotient(y)))
    numbers_fuzz::Fail("plain division", a, b, {});

  // Operands in the notation: products by 1 and by -1, and their sums.
  const std::string ta = ForConvertNumbers::ConvertNumbersFactor(a, "1");
  const std::string tb = ForConvertNumbers::ConvertNumbersFactor(b, "-1");
  const std::string sa = ForConvertNumbers::FormatMoney(a, "0");
  const SuffixValue va = x.Times(SuffixValue::Parse("1"));
  const SuffixValue vb = y.Times(SuffixValue::Parse("-1"));
  const SuffixValue vs = x.Plus(SuffixValue());
  Same("sum with 0", a, b, sa, vs);
  for (const auto& [p, vp] : {std::pair{ta, va}, std::pair{tb, vb}, std::pair{sa, vs}})
    for (const auto& [q, vq] : {std::pair{ta, va}, std::pair{tb, vb}, std::pair{sa, vs}}) {
      Same("sum", p, q, ForConvertNumbers::FormatMoney(p, q), vp.Plus(vq));
      Same("difference", p, q, ForConvertNumbers::FormatMoney("-" + q, p), vp.Minus(vq));
    }
  return 0;
}
