#pragma once
// Checks between content files after they have loaded: every name that one
// file uses exists where it is defined (a producer's localised name, the texts
// the producer cards ask for). The CI test fails on any issue. Content added
// later (cards, chests, missions, resources) adds its checks here.

#include <set>
#include <string>
#include <vector>

#include "content/Content.h"

namespace tt::content {

struct ContentIssue {
  std::string file;
  std::string entry;
  std::string field;
  std::string problem;
  std::string Text() const;  // "file: entry: field: problem"
};

std::vector<ContentIssue> CheckReferences(const Content& content);
// Every picture the cards, chests and missions name is in data/resources.json
// (LoadPictureNames), which the page owns and the web game does not carry.
std::vector<ContentIssue> CheckPictureReferences(const Content& content,
                                                 const std::set<std::string, std::less<>>& pictures);

// Localisation keys the game asks for by name and that this content owns.
inline constexpr const char* kRequiredTexts[] = {
    "Localization.buy", "Localization.get", "Localization.unlock", "Localization.sec",  "Localization.day",
    "Localization.hour", "Localization.min", "Localization.sec_2", "Localization.rank",
};

// Texts the chest, reward and card windows ask for by name (tools/gen_missions.py).
inline constexpr const char* kCardAndChestTexts[] = {
    "Localization.chest_1", "Localization.chest_2", "Localization.chest_3", "Localization.chest_4",
    "Localization.chest_5", "Localization.chest_6", "Localization.chest_7", "Localization.chest_8",
    "Localization.FreeCapsule", "Localization.atleast", "Localization.oi", "Localization.oiInfo",
    "Localization.crystal", "Localization.crystalInfo", "Localization.money", "Localization.moneyInfo",
    "Localization.power", "Localization.discount", "Localization.speed", "Localization.chance",
    "Localization.bonus", "Localization.cost", "Localization.until", "Localization.card_level",
};

// The rate label is read back by dropping the last four characters of the
// text of "Localization.sec", so that text must be four characters long.
inline constexpr const char* kSecondsUnitKey = "Localization.sec";
inline constexpr std::size_t kSecondsUnitLength = 4;

// Characters (Unicode code points) of a UTF-8 text.
std::size_t CodePointCount(std::string_view utf8);

}  // namespace tt::content
