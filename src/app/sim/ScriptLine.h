#pragma once
// Splits one console line into words and writes values back as one output
// line, so every printing command prints exactly one line whatever the text.

#include <string>
#include <string_view>
#include <vector>

namespace tt::sim {

struct SplitLine {
  std::vector<std::string> words;
  std::string error;  // why the line could not be split; empty when it could
};

// Blanks separate words; double quotes group a word with blanks in it
// (inside them \" \\ \n and \t are escapes); an unquoted # starts a comment
// that runs to the end of the line. A blank or comment-only line has no words.
SplitLine splitLine(std::string_view line);

// The text on one line: backslash, line feed, carriage return and tab are
// written as \\ \n \r \t.
std::string escapeLine(std::string_view text);

}  // namespace tt::sim
