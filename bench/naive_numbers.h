/*
 * Splits numbers written as text with a magnitude suffix, such as 12.5K, into a float mantissa and
 * an integer rank, works on the two parts and writes the result back as text. A rank is worth a
 * factor of 1000 and is an index into one table of 239 suffixes. Operands enter through SplitText
 * or ParsePlain; computed text leaves through Mantissa, WholeNumber or General, each with its own
 * rounding. The functions are static and share only the suffix table, so they can be called in any
 * order.
 */
#pragma once
// The suffix-number rules written the straightforward way — a table built in
// a loop and scanned linearly, substrings tried one by one, std::stof,
// ostringstream and string concatenation — as the baseline the fast
// implementation is measured against and must agree with. ASCII operands.

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace naive {

class NaiveConvertNumbers {
 public:
  static std::string FormatMoney(const std::string& numberWithLetter, const std::string& money) {
    // Equal text with opposite sign cancels before any float arithmetic, so "-5K" and "5K" give
    // "0".
    if (numberWithLetter == "-" + money) return "0";
    Split a = SplitText(numberWithLetter);
    Split b;
    float whole;
    // A plain amount may be signed, but one with a suffix must start with a digit. Other text
    // leaves b at zero, so "-5" is subtracted while "-5K" adds nothing.
    if (ParsePlain(money, whole)) {
      b = {whole, 0};
    } else if (!money.empty() && std::isdigit(static_cast<unsigned char>(money[0]))) {
      b = SplitText(money);
    }
    float value;
    int rank;
    if (a.rank > b.rank) {
      // The lower operand is scaled to the higher rank: 1.5M plus 500K is 1.5 + 500 / 1000 = 2 at
      // rank 2, "2M".
      value = a.mantissa + b.mantissa / Pow10(3 * (a.rank - b.rank));
      rank = a.rank;
    } else if (a.rank < b.rank) {
      value = a.mantissa / Pow10(3 * (b.rank - a.rank)) + b.mantissa;
      rank = b.rank;
    } else {
      value = a.mantissa + b.mantissa;
      rank = b.rank;
    }
    value = Saturate(value);
    bool moved = false;
    // The loop ends only because Saturate made the value finite; infinity divided by 1000 stays
    // infinite.
    while (value >= 1000.0f) {
      value = value / 1000.0f;
      rank = rank + 1;
      moved = true;
      if (rank > 238) return "999.999ZZZZZZZZZZ";
    }
    // One step down at most, and none after a carry: 1M plus -999K leaves about 0.001 at rank 2,
    // which becomes about 1 at rank 1.
    if (!moved && value < 1.0f && rank != 0) {
      value = Saturate(value * 1000.0f);
      rank = rank - 1;
    }
    std::string text = Mantissa(value);
    if (text.empty()) return "0";
    return text + Names()[rank];
  }

  // Tells whether allMoney covers cell. Rank decides before mantissa, so 1K covers 999, and equal
  // amounts count as covered.
  static bool IsMoney(const std::string& allMoney, const std::string& cell) {
    Split c = SplitText(cell);
    Split d = SplitText(allMoney);
    if (d.rank > c.rank) return true;
    if (d.rank < c.rank) return false;
    return d.mantissa >= c.mantissa;
  }

  // Mantissas multiply and ranks add: 20K times 300K is 6000 at rank 2, carried to 6 at rank 3,
  // "6B".
  static std::string ConvertNumbersFactor(const std::string& numberForConvert, const std::string& factor) {
    Split x = SplitText(numberForConvert);
    Split y = SplitText(factor);
    float p = Saturate(x.mantissa * y.mantissa);
    int rank = x.rank + y.rank;
    while (p >= 1000.0f) {
      p = p / 1000.0f;
      rank = rank + 1;
    }
    // Two ranks can sum to 476, past the last index 238, so the cap must come before the table is
    // read.
    if (rank > 238) {
      if (p == 0.0f) return "0";
      return p < 0 ? "-999.999ZZZZZZZZZZ" : "999.999ZZZZZZZZZZ";
    }
    // Without a suffix the product is cut to a whole number: 2.5 times 3 gives "7 ", with the
    // trailing space of rank 0.
    if (rank == 0) return WholeNumber(p) + " ";
    std::string text = Mantissa(p);
    if (text.empty()) return "0";
    return text + Names()[rank];
  }

  static std::string ConvertNumbersDivision(const std::string& numberForConvert, const std::string& division,
                                            bool isFloatReturn, bool withoutLetters, bool returnInt) {
    Split x = SplitText(numberForConvert);
    Split y = SplitText(division);
    // A zero on either side gives "0", which also keeps the division below from dividing by zero.
    if (x.mantissa == 0.0f || y.mantissa == 0.0f) return "0";
    // A divisor of exactly 1 with a suffix is rewritten as 1000 one rank lower. So 2000M by 1K is
    // 2000 / 1000 = 2 at rank 2, "2M" and not "2000K".
    if (y.mantissa == 1.0f && y.rank != 0) {
      y.mantissa = 1000.0f;
      y.rank = y.rank - 1;
    }
    float q = Saturate(x.mantissa / y.mantissa);
    int a = x.rank, b = y.rank;
    // The rank difference is multiplied into the number itself: 3K by 2 is 1.5, then 1500,
    // returned without a suffix or trailing space.
    if (withoutLetters) {
      if (a > b)
        for (int i = 0; i < a - b; i++) q = Saturate(q * 1000.0f);
      if (a < b)
        for (int i = 0; i < b - a; i++) q = q / 1000.0f;
      return General(q);
    }
    int rank = a - b;
    // There is no suffix below rank 0, so the deficit goes into the mantissa: 5 by 2K is 2.5 at
    // rank -1, then 0.0025 at rank 0. The next loop raises that to 1 unless isFloatReturn is set.
    while (rank < 0) {
      q = q / 1000.0f;
      rank++;
    }
    while (q < 1.0f) {
      if (rank == 0) {
        if (!isFloatReturn) q = 1.0f;
        break;
      }
      q = Saturate(q * 1000.0f);
      rank--;
    }
    if (returnInt && rank == 0) return WholeNumber(q) + " ";
    std::string text = Mantissa(q);
    if (text.empty()) return "0";
    return text + Names()[rank];
  }

  static std::string General(float value) {
    if (value == 0.0f) return "0";
    int exponent;
    std::string digits = SevenDigits(value, exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string sign = value < 0 ? "-" : "";
    // Exponents from -4 to 6 are written out in full. Beyond them the form is scientific with at
    // least two exponent digits: 12345678 gives "1.234568E+07".
    if (exponent >= 7 || exponent < -4) {
      std::string text = sign + digits.substr(0, 1);
      if (digits.size() > 1) text += "." + digits.substr(1);
      std::ostringstream e;
      e << (exponent < 0 ? "-" : "+") << std::setw(2) << std::setfill('0') << std::abs(exponent);
      return text + "E" + e.str();
    }
    if (exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + digits;
    while (static_cast<int>(digits.size()) < exponent + 1) digits += "0";
    std::string text = sign + digits.substr(0, exponent + 1);
    if (static_cast<int>(digits.size()) > exponent + 1) text += "." + digits.substr(exponent + 1);
    return text;
  }

 private:
  struct Split {
    float mantissa = 0.0f;
    int rank = 0;
  };

  // The position in the table is the rank: five short names at 0 to 4, then AA at 5 up to ten Zs
  // at 238. Reordering it changes every result.
  static const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> n = {" ", "K", "M", "B", "T"};
      for (int length = 2; length <= 10; length++)
        for (char letter = 'A'; letter <= 'Z'; letter++) n.push_back(std::string(length, letter));
      return n;
    }();
    return names;
  }

  static int Rank(const std::string& suffix) {
    for (size_t i = 0; i < Names().size(); i++)
      if (Names()[i] == suffix) return static_cast<int>(i);
    return -1;
  }

  static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

  static bool IsPlain(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n && IsBlank(s[i])) i++;
    if (i < n && (s[i] == '+' || s[i] == '-')) i++;
    int digits = 0;
    if (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) {
      while (i < n && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == ',')) {
        if (s[i] != ',') digits++;
        i++;
      }
    }
    if (i < n && s[i] == '.') {
      i++;
      while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) {
        digits++;
        i++;
      }
    }
    if (digits == 0) return false;
    // An exponent counts only with a digit after it. That is why "5EE" is not plain and can still
    // be read as 5 with the suffix EE.
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
      i++;
      if (i < n && (s[i] == '+' || s[i] == '-')) i++;
      if (i >= n || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
      while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) i++;
    }
    while (i < n && IsBlank(s[i])) i++;
    return i == n;
  }

  static bool ParsePlain(const std::string& s, float& out) {
    if (!IsPlain(s)) return false;
    std::string clean;
    for (char c : s)
      if (c != ',' && !IsBlank(c) && c != '+') clean += c;
    // stof throws when the number does not fit a float, where strtof returns infinity or a tiny
    // value instead; Saturate then turns infinity into FLT_MAX.
    try {
      out = std::stof(clean);
    } catch (const std::out_of_range&) {
      out = std::strtof(clean.c_str(), nullptr);
    }
    out = Saturate(out);
    return true;
  }

  static Split SplitText(const std::string& text) {
    float value;
    if (ParsePlain(text, value)) return {value, 0};
    // The shortest suffix is tried first, and the first numeric rest ends the search: "12.5AA"
    // fails as "12.5A", then gives 12.5 at rank 5. An unknown suffix counts as rank 0, and text
    // with no number gives zero.
    for (size_t k = 1; k <= 10 && k < text.size(); k++) {
      if (ParsePlain(text.substr(0, text.size() - k), value)) {
        int rank = Rank(text.substr(text.size() - k));
        return {value, rank < 0 ? 0 : rank};
      }
    }
    return {};
  }

  static float Saturate(float v) { return v > FLT_MAX ? FLT_MAX : (v < -FLT_MAX ? -FLT_MAX : v); }

  static float Pow10(int x) { return static_cast<float>(std::pow(10.0, x)); }

  // 7 significant digits of |value|, half away from zero, from its exact
  // expansion; exponent of the first digit.
  static std::string SevenDigits(float value, int& exponent) {
    std::ostringstream os;
    os << std::scientific << std::setprecision(40) << std::fabs(static_cast<double>(value));
    std::string s = os.str();
    size_t e = s.find('e');
    exponent = std::stoi(s.substr(e + 1));
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    // Callers handle zero beforehand, so the first digit is not 0 and the result has seven digits.
    // A carry to eight is folded back: 9999999 rounded up becomes 1000000 with the exponent one
    // higher.
    long long seven = std::stoll(digits.substr(0, 7));
    if (digits[7] >= '5') seven++;
    if (seven == 10000000) {
      seven = 1000000;
      exponent++;
    }
    return std::to_string(seven);
  }

  static std::string Mantissa(float value) {
    if (value == 0.0f) return "";
    int exponent;
    std::string sd = SevenDigits(value, exponent);
    std::string intPart, fracPart;
    if (exponent >= 6) {
      intPart = sd + std::string(exponent - 6, '0');
    } else if (exponent >= 0) {
      intPart = sd.substr(0, exponent + 1);
      fracPart = sd.substr(exponent + 1);
    } else {
      intPart = "0";
      fracPart = std::string(-exponent - 1, '0') + sd;
    }
    // Rounds a second time, to three decimals, on the digits as one integer so a carry reaches the
    // whole part: 1.9996 becomes 1999 + 1 = 2000, "2". For 0.0126 the sum is 13, padded to "0013"
    // before the split, giving ".013".
    if (fracPart.size() > 3) {
      bool up = fracPart[3] >= '5';
      fracPart = fracPart.substr(0, 3);
      if (up) {
        std::string n = std::to_string(std::stoll(intPart + fracPart) + 1);
        while (n.size() < 4) n = "0" + n;
        intPart = n.substr(0, n.size() - 3);
        fracPart = n.substr(n.size() - 3);
      }
    }
    while (!fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();
    if (intPart == "0") intPart = "";
    if (intPart.empty() && fracPart.empty()) return "";
    return (value < 0 ? "-" : "") + intPart + (fracPart.empty() ? "" : "." + fracPart);
  }

  static std::string WholeNumber(float value) {
    std::ostringstream os;
    os << std::fixed << std::setprecision(0) << std::fabs(std::trunc(static_cast<double>(value)));
    // The sign depends on the value before truncation, so -0.5 gives "0" and not "-0".
    return (value <= -1.0f ? "-" : "") + os.str();
  }
};

}  // namespace naive
