#pragma once
// A digest of every result over the benchmark operands, printed by the
// native and the wasm benchmarks so the two builds can be seen to agree.

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/ForConvertNumbers.h"
#include "numbers_operands.h"

namespace bench_numbers {

inline std::uint64_t Fnv1a(std::uint64_t hash, std::string_view text) {
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001B3ull;
  return (hash ^ 0xFF) * 0x100000001B3ull;  // separator
}

inline std::uint64_t ResultDigest(const OperandSets& sets) {
  using tt::ForConvertNumbers;
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (const auto& p : sets.add) h = Fnv1a(h, ForConvertNumbers::FormatMoney(p.first, p.second));
  for (const auto& p : sets.compare) h = Fnv1a(h, ForConvertNumbers::IsMoney(p.first, p.second) ? "1" : "0");
  for (const auto& p : sets.multiply) h = Fnv1a(h, ForConvertNumbers::ConvertNumbersFactor(p.first, p.second));
  for (const auto& p : sets.divide)
    h = Fnv1a(h, ForConvertNumbers::ConvertNumbersDivision(p.first, p.second, p.isFloatReturn, p.withoutLetters,
                                                           p.returnInt));
  return h;
}

}  // namespace bench_numbers
