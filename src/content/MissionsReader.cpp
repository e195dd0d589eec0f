// data/Missions.txt: the mission sheet. Lines end with CR LF, fields are
// separated by ';', the first line names the fields, every other line is one
// sub-mission: key;long;short;price;reward;amount;counter;picture.

#include <optional>
#include <set>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentReaders.h"
#include "content/SuffixNumberText.h"
#include "state/IntegerText.h"

namespace tt::content {
namespace {

constexpr std::string_view kHeader = "key;long;short;price;reward;amount;counter;picture";
// In the order of kHeader: fields are addressed by position, and LineReader::Fail turns the
// position into one of these names, 3 into "price".
constexpr std::string_view kFieldNames[] = {"key", "long", "short", "price", "reward", "amount", "counter", "picture"};
constexpr std::size_t kFieldCount = std::size(kFieldNames);
constexpr std::string_view kLocalisationPrefix = "Localization.";

// Empty fields are kept and the end of the line closes the last one: "a;;b" gives "a", "" and "b".
// An empty line gives one empty field, so the result has at least one element.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size(); ++i)
    if (i == line.size() || line[i] == ';') {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  return fields;
}

// Plain decimal without sign or leading zero, in int range.
std::optional<int> PlainWhole(std::string_view text) {
  // A lone "0" passes and is left to the callers to refuse; "07" does not.
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  const std::optional<int> value = state::ReadInteger(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

bool IsChestKind(std::string_view reward) {
  if (!reward.starts_with("chest_") || reward.size() != 7) return false;
  // Compares a single character, so this works for a kChestKindCount of up to 9.
  return reward[6] >= '1' && reward[6] <= '0' + kChestKindCount;
}

class LineReader {
 public:
  LineReader(const std::string& file, int line, std::string_view key) : file_(file) {
    entry_ = "line " + std::to_string(line);
    if (!key.empty()) entry_ += " (" + std::string(key) + ")";
  }
  [[noreturn]] void Fail(std::size_t field, const std::string& problem) const {
    throw ContentError(file_, entry_, field < kFieldCount ? std::string(kFieldNames[field]) : "", problem);
  }
  [[noreturn]] void FailLine(const std::string& problem) const { throw ContentError(file_, entry_, "", problem); }

 private:
  const std::string& file_;
  std::string entry_;
};

// Takes a line without its CR LF and checks the fields from left to right, throwing at the first
// fault. It sees one line alone; doubled, missing and misplaced keys are found by ReadMissions.
MissionConfig ReadMissionLine(std::string_view text, int line, const std::string& file) {
  const std::vector<std::string_view> fields = SplitFields(text);
  const LineReader reader(file, line, fields[0]);
  // Both count checks come before any field past the first is touched, since the fixed positions
  // below rely on exactly kFieldCount fields.
  if (fields.size() < kFieldCount)
    reader.FailLine("only " + std::to_string(fields.size()) + " fields; a mission line has " +
                    std::to_string(kFieldCount) + " (" + std::string(kHeader) + ")");
  if (fields.size() > kFieldCount)
    reader.FailLine(std::to_string(fields.size()) + " fields; a mission line has " + std::to_string(kFieldCount) +
                    " (a ';' inside a field?)");

  MissionConfig mission;
  mission.line = line;
  mission.key = std::string(fields[0]);
  // "12_3" gives level 12 and sub-mission 3. Without an underscore both stay empty and the key is
  // refused as a whole.
  const std::size_t split = fields[0].find('_');
  const auto level = split == std::string_view::npos ? std::nullopt : PlainWhole(fields[0].substr(0, split));
  const auto sub = split == std::string_view::npos ? std::nullopt : PlainWhole(fields[0].substr(split + 1));
  if (!level || !sub) reader.Fail(0, "not a key <level>_<sub>: \"" + mission.key + "\"");
  // The level is checked before the sub-mission because OfferedSubMissions gives 0 for a level
  // outside the sheet, which would make the next message speak of "1 … 0".
  if (*level < 1 || *level > kSheetLastLevel)
    reader.Fail(0, "level " + std::to_string(*level) + " is not one of the sheet (1 … " +
                       std::to_string(kSheetLastLevel) + ")");
  // Level 1 offers 3, so "1_3" passes and "1_4" is refused.
  if (*sub < 1 || *sub > OfferedSubMissions(*level))
    reader.Fail(0, "level " + std::to_string(*level) + " offers sub-missions 1 … " +
                       std::to_string(OfferedSubMissions(*level)) + ", not " + std::to_string(*sub));
  mission.level = *level;
  mission.sub = *sub;

  // Only the form of the two keys is checked here. Whether they have a text is for
  // CheckMissionTexts, which runs once the language tables are loaded.
  for (std::size_t field : {1u, 2u}) {
    if (fields[field].empty()) reader.Fail(field, "missing");
    if (!fields[field].starts_with(kLocalisationPrefix))
      reader.Fail(field, "not a localisation key (Localization.<name>): \"" + std::string(fields[field]) + "\"");
  }
  mission.discribeMission = std::string(fields[1]);
  mission.shortDiscribeMission = std::string(fields[2]);

  mission.priceMission = std::string(fields[3]);
  const auto price = ReadSuffixNumberText(mission.priceMission);
  if (!price) reader.Fail(3, "not a suffix number: \"" + mission.priceMission + "\"");
  if (price->zero) reader.Fail(3, "must be above zero: \"" + mission.priceMission + "\"");

  mission.rewardMission = std::string(fields[4]);
  mission.countRewardMission = std::string(fields[5]);
  const std::string& amount = mission.countRewardMission;
  // The reward decides what the amount may be: nothing for a chest, a plain whole number above
  // zero for the two main resources, a suffix number above zero for Potato_1. A new reward needs
  // its own branch, or it ends in the last one and is refused.
  if (IsChestKind(mission.rewardMission)) {
    if (!amount.empty()) reader.Fail(5, "a chest's contents come from the chest tables; leave the amount empty");
  } else if (mission.rewardMission == "main_resource_yellow" || mission.rewardMission == "main_resource_blue") {
    const auto whole = PlainWhole(amount);
    if (!whole || *whole == 0) reader.Fail(5, "not a whole number above zero: \"" + amount + "\"");
  } else if (mission.rewardMission == "Potato_1") {
    const auto read = ReadSuffixNumberText(amount);
    if (!read || read->zero) reader.Fail(5, "not a suffix number above zero: \"" + amount + "\"");
  } else {
    reader.Fail(4, "not a reward (chest_1 … chest_8, Potato_1, main_resource_yellow, main_resource_blue): \"" +
                       mission.rewardMission + "\"");
  }

  mission.saveNameMission = std::string(fields[6]);
  if (!IsRaisedCounter(mission.saveNameMission))
    reader.Fail(6, "no counter the game raises: \"" + mission.saveNameMission + "\"");

  mission.nameImageMission = std::string(fields[7]);
  if (mission.nameImageMission.empty()) reader.Fail(7, "missing");
  return mission;
}

}  // namespace

// Works in passes, each relying on the one before: line ends, header, every line by itself, then
// completeness and order. On success missions runs from 1_1 to 99_20 without gaps, and byKey gives
// the position of each key.
MissionsConfig ReadMissions(std::string_view sheet, const std::string& file) {
  MissionsConfig missions;
  missions.sheet = std::string(sheet);
  // The game drops the last character of the picture field, the CR of the
  // line end; a line without one would lose a real character.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < sheet.size(); ++i)
    if (sheet[i] == '\n') {
      lines.push_back(sheet.substr(start, i - start));
      start = i + 1;
    }
  // start is now one past the last LF, so whatever remains is an unfinished line, numbered one
  // above those collected. An empty sheet leaves nothing over and is caught by the next check.
  if (start < sheet.size())
    throw ContentError(file, "line " + std::to_string(lines.size() + 1), "",
                       "no line end after the last line (the game would cut a character off its picture)");
  if (lines.empty()) throw ContentError(file, "", "", "empty");
  // Checked for all lines first, because the code below cuts size() - 1 characters from each: that
  // drops just the CR and cannot wrap around on a line of size 0.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].ends_with('\r'))
      throw ContentError(file, "line " + std::to_string(i + 1), "", "ends with LF alone; the sheet's lines end with CR LF");
  if (lines[0].substr(0, lines[0].size() - 1) != kHeader)
    throw ContentError(file, "line 1", "", "the first line must name the fields: " + std::string(kHeader));

  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    MissionConfig mission = ReadMissionLine(lines[i].substr(0, lines[i].size() - 1), line, file);
    // The stored index is the place the mission takes at the push_back below. For a key already
    // present emplace changes nothing, so at->second still leads to the line that had it first.
    const auto [at, added] = missions.byKey.emplace(mission.key, missions.missions.size());
    if (!added)
      throw ContentError(file, "line " + std::to_string(line) + " (" + mission.key + ")", "key",
                         "listed twice (first on line " + std::to_string(missions.missions[at->second].line) + ")");
    missions.missions.push_back(std::move(mission));
  }
  // Every sub-mission a slot can ask for has its line, in order: a slot whose
  // key matches nothing would show the mission before it.
  std::size_t next = 0;
  // next walks through missions in step with the expected keys. No surplus line can remain at the
  // end, since keys are unique and ReadMissionLine refuses any the levels do not offer.
  for (int level = 1; level <= kSheetLastLevel; ++level)
    for (int sub = 1; sub <= OfferedSubMissions(level); ++sub, ++next) {
      const std::string key = std::to_string(level) + "_" + std::to_string(sub);
      // This must come before the index below: once the key is found, next + 1 different keys are
      // known to exist, so missions has an element at next.
      if (!missions.byKey.contains(key)) throw ContentError(file, key, "", "missing");
      const MissionConfig& there = missions.missions[next];
      // With 1_3 standing where 1_2 is due, the error names the line of 1_3 and says that 1_2
      // comes here.
      if (there.key != key)
        throw ContentError(file, "line " + std::to_string(there.line) + " (" + there.key + ")", "key",
                           "out of order: " + key + " comes here");
    }
  return missions;
}

// Both description keys of each mission must be in every language table; the first gap throws. The
// keys are walked by address, so the message can tell "long" from "short" even when both fields
// hold the same key.
void CheckMissionTexts(const MissionsConfig& missions, const LocalisationTables& texts, const std::string& file) {
  for (const MissionConfig& mission : missions.missions)
    for (const auto& [code, table] : texts)
      for (const std::string* key : {&mission.discribeMission, &mission.shortDiscribeMission})
        if (!table.contains(*key))
          throw ContentError(file, "line " + std::to_string(mission.line) + " (" + mission.key + ")",
                             key == &mission.discribeMission ? "long" : "short",
                             "no text for " + *key + " in data/i18n/" + code + ".json");
}

}  // namespace tt::content
