/*
 * Cuts a console line into words in one pass over its characters, and turns text back into a form
 * that fits on one line. The scan carries two flags, inside quotes and inside a word, and a word
 * is stored when a blank or the end of the line closes it.
 */
#include "app/sim/ScriptLine.h"

namespace tt::sim {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

SplitLine splitLine(std::string_view line) {
  SplitLine result;
  std::string word;
  bool inWord = false;  // also true for an empty quoted word ("")
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < line.size()) {
        const char next = line[i + 1];
        switch (next) {
          case '"': word += '"'; ++i; break;
          case '\\': word += '\\'; ++i; break;
          case 'n': word += '\n'; ++i; break;
          case 't': word += '\t'; ++i; break;
          default: word += c; break;  // any other backslash stays as it is
        }
      } else {
        word += c;
      }
      continue;
    }
    // Only an unquoted # gets here, even in mid-word: a#b gives the word a and drops the rest.
    if (c == '#') break;
    if (isBlank(c)) {
      if (inWord) result.words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == '"') {
      // A quote does not end the current word, so ab"c d" becomes the single word abc d.
      quoted = true;
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  // Words found before the open quote are dropped too, so a caller gets an error or words, not
  // both.
  if (quoted) {
    result.error = "unterminated quote";
    result.words.clear();
    return result;
  }
  if (inWord) result.words.push_back(std::move(word));
  return result;
}

std::string escapeLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c; break;
    }
  }
  return out;
}

}  // namespace tt::sim
