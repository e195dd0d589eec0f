#pragma once
// A fixed set of suffix-number operands for the number benchmarks: about a
// thousand pairs per operation over every suffix rank, made by a seeded
// generator so every run (native or wasm) times the same texts.

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/SuffixTable.h"

namespace bench_numbers {

struct OperandPair {
  std::string first;
  std::string second;
  bool isFloatReturn = false;
  bool withoutLetters = false;
  bool returnInt = false;
};

struct OperandSets {
  std::vector<OperandPair> add, compare, multiply, divide;
};

class OperandGenerator {
 public:
  explicit OperandGenerator(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  // Ranks spread over the whole table, with the small ones (where play
  // spends most of its time) drawn more often.
  int Rank() { return Below(4) == 0 ? Below(6) : Below(tt::numbers::kSuffixCount); }

  // "1" … "999" with 0 to 3 decimals, as the game writes mantissas.
  std::string Mantissa() {
    std::string text = std::to_string(1 + Below(999));
    const int decimals = Below(4);
    if (decimals > 0) {
      text += '.';
      for (int i = 0; i < decimals; ++i) text += static_cast<char>('0' + Below(10));
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
    return text;
  }

  std::string Number(int rank) {
    std::string text = Mantissa();
    if (rank > 0) return text + std::string(tt::numbers::kSuffixNames[rank]);
    return Below(2) == 0 ? text + " " : text;
  }

  // A rank near the given one, as sums and prices usually are.
  int Near(int rank) {
    const int r = rank + Below(7) - 3;
    return r < 0 ? 0 : (r > tt::numbers::kTopSuffixRank ? tt::numbers::kTopSuffixRank : r);
  }

 private:
  std::uint64_t state_;
};

inline OperandSets MakeOperandSets(int pairsPerOperation = 1000) {
  OperandGenerator g(20240601);
  OperandSets sets;
  const char* factors[] = {"1.15", "2", "0.5", "3", "1.05", "10", "0.2", "1.5"};
  for (int i = 0; i < pairsPerOperation; ++i) {
    const int rank = g.Rank();
    const int other = g.Below(5) == 0 ? g.Rank() : g.Near(rank);
    const std::string a = g.Number(rank);
    const std::string b = g.Number(other);
    // Additions: a fifth are subtractions ("-" + amount, quantity).
    if (g.Below(5) == 0)
      sets.add.push_back({"-" + b, a});
    else
      sets.add.push_back({a, b});
    sets.compare.push_back({a, b});
    sets.multiply.push_back({a, g.Below(2) == 0 ? std::string(factors[g.Below(8)]) : g.Number(g.Below(6))});
    // Divisions in the game's four flag patterns; a lettered quotient mostly
    // divides a quantity by a price it covers.
    const int pattern = g.Below(4);
    OperandPair d{a, g.Number(pattern < 2 && g.Below(8) != 0 ? (rank < other ? rank : other) : other)};
    d.withoutLetters = pattern >= 2;
    d.returnInt = pattern == 1 || pattern == 3;
    d.isFloatReturn = pattern == 0 && g.Below(4) == 0;
    sets.divide.push_back(d);
  }
  return sets;
}

}  // namespace bench_numbers
