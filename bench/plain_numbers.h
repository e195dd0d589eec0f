#pragma once
// The suffix-number rules written the plain way a programmer would first
// write them: strtof reads the mantissa and leaves the suffix, a hash map
// gives its rank, snprintf writes the result. It is a speed baseline, not a
// reference: it rounds once to three decimals (ties to even) where the game
// rounds to 7 significant digits first, then half away from zero, so its
// results differ from the game's on a few pairs (the benchmark counts them).

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace plain {

class PlainConvertNumbers {
 public:
  static std::string FormatMoney(const std::string& numberWithLetter, const std::string& money) {
    if (numberWithLetter == "-" + money) return "0";
    const Split a = SplitText(numberWithLetter);
    Split b;
    if (!money.empty()) {
      const Split m = SplitText(money);
      // A second operand counts when it is a plain number or starts with a digit.
      if (m.whole || std::isdigit(static_cast<unsigned char>(money[0]))) b = m;
    }
    float value;
    int rank;
    if (a.rank > b.rank) {
      value = a.mantissa + b.mantissa / std::pow(10.0f, 3.0f * static_cast<float>(a.rank - b.rank));
      rank = a.rank;
    } else if (a.rank < b.rank) {
      value = a.mantissa / std::pow(10.0f, 3.0f * static_cast<float>(b.rank - a.rank)) + b.mantissa;
      rank = b.rank;
    } else {
      value = a.mantissa + b.mantissa;
      rank = b.rank;
    }
    value = Saturate(value);
    if (value >= 1000.0f) {
      while (value >= 1000.0f) {
        value /= 1000.0f;
        if (++rank > kTop) return "999.999ZZZZZZZZZZ";
      }
    } else if (value < 1.0f && rank > 0) {
      value = Saturate(value * 1000.0f);
      --rank;
    }
    return Lettered(value, rank);
  }

  static bool IsMoney(const std::string& allMoney, const std::string& cell) {
    const Split have = SplitText(allMoney);
    const Split need = SplitText(cell);
    if (have.rank != need.rank) return have.rank > need.rank;
    return have.mantissa >= need.mantissa;
  }

  static std::string ConvertNumbersFactor(const std::string& numberForConvert, const std::string& factor) {
    const Split x = SplitText(numberForConvert);
    const Split y = SplitText(factor);
    float p = Saturate(x.mantissa * y.mantissa);
    int rank = x.rank + y.rank;
    while (p >= 1000.0f) {
      p /= 1000.0f;
      ++rank;
    }
    if (rank > kTop) return p == 0.0f ? "0" : (p < 0 ? "-999.999ZZZZZZZZZZ" : "999.999ZZZZZZZZZZ");
    if (rank == 0) return Whole(p) + " ";
    return Lettered(p, rank);
  }

  static std::string ConvertNumbersDivision(const std::string& numberForConvert, const std::string& division,
                                            bool isFloatReturn, bool withoutLetters, bool returnInt) {
    const Split x = SplitText(numberForConvert);
    Split y = SplitText(division);
    if (x.mantissa == 0.0f || y.mantissa == 0.0f) return "0";
    if (y.mantissa == 1.0f && y.rank > 0) {
      y.mantissa = 1000.0f;
      --y.rank;
    }
    float q = Saturate(x.mantissa / y.mantissa);
    if (withoutLetters) {
      for (int i = x.rank; i > y.rank; --i) q = Saturate(q * 1000.0f);
      for (int i = y.rank; i > x.rank; --i) q /= 1000.0f;
      char text[32];
      std::snprintf(text, sizeof text, "%.7G", static_cast<double>(q));
      return text;
    }
    int rank = x.rank - y.rank;
    for (; rank < 0; ++rank) q /= 1000.0f;
    while (q < 1.0f) {
      if (rank == 0) {
        if (!isFloatReturn) q = 1.0f;
        break;
      }
      q = Saturate(q * 1000.0f);
      --rank;
    }
    if (returnInt && rank == 0) return Whole(q) + " ";
    return Lettered(q, rank);
  }

 private:
  static constexpr int kTop = 238;

  struct Split {
    float mantissa = 0.0f;
    int rank = 0;
    bool whole = false;  // the text is a plain number
  };

  static const std::string& Name(int rank) {
    static const std::string* names = [] {
      static std::string n[kTop + 1] = {" ", "K", "M", "B", "T"};
      int i = 5;
      for (int length = 2; length <= 10; ++length)
        for (char letter = 'A'; letter <= 'Z'; ++letter) n[i++] = std::string(length, letter);
      return n;
    }();
    return names[rank];
  }

  static int Rank(const std::string& suffix) {
    static const std::unordered_map<std::string, int> ranks = [] {
      std::unordered_map<std::string, int> r;
      for (int i = 0; i <= kTop; ++i) r[Name(i)] = i;
      return r;
    }();
    const auto it = ranks.find(suffix);
    return it == ranks.end() ? 0 : it->second;
  }

  static Split SplitText(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const float value = Saturate(std::strtof(begin, &end));
    if (end == begin) return {};
    std::string suffix(end);
    if (suffix.find_first_not_of(" \t\n\v\f\r") == std::string::npos) return {value, 0, true};
    return {value, Rank(suffix), false};
  }

  static float Saturate(float v) { return v > FLT_MAX ? FLT_MAX : (v < -FLT_MAX ? -FLT_MAX : v); }

  // Up to three decimals, no trailing zeros, no "0" before the point. One
  // snprintf: the 7-digit step first (a second snprintf and strtod) would
  // cost half as much again and still differ at ties.
  static std::string Lettered(float value, int rank) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    std::string s = text;
    if (s.find('.') != std::string::npos) {
      while (s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
    }
    if (s == "0" || s == "-0") return "0";
    if (s.compare(0, 2, "0.") == 0) s.erase(0, 1);
    if (s.compare(0, 3, "-0.") == 0) s.erase(1, 1);
    return s + Name(rank);
  }

  static std::string Whole(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(static_cast<double>(value)) + 0.0);
    return text;
  }
};

}  // namespace plain
