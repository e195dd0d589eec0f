/*
 * Compares the loaded content files with one another and appends each mismatch as a ContentIssue
 * instead of throwing, so one run can report many faults. CheckReferences passes a single list
 * through seven private checks covering the localisation tables, the chests, the cards and the
 * missions. CheckPictureReferences stands apart because its set of picture names comes from the
 * caller, not from Content. The checks read Content without changing it, and an empty result means
 * they found nothing.
 */
#include "content/ReferenceCheck.h"

#include "content/ContentError.h"
#include "content/LevelChest.h"
#include "content/LoadContent.h"
#include "platform/Localisation.h"

namespace tt::content {
namespace {

using Issues = std::vector<ContentIssue>;

// One form of a producer's name, shown through its localisation key: every
// language table must have it, with the text producers.json gives.
void CheckProducerName(const Content& content, const std::string& key, const LocalisedName& name,
                       std::string_view field, const std::string& producer, Issues& issues) {
  // Goes through the language tables rather than the languages of the name, so each table gets its
  // own issue. A table without the key is reported as missing only, because there is no text to
  // compare.
  for (const auto& [code, table] : content.texts) {
    const auto found = table.find(key);
    if (found == table.end()) {
      issues.push_back({LocalisationFile(code), key, "", "missing"});
    } else if (found->second != name.In(code)) {
      issues.push_back({LocalisationFile(code), key, "",
                        "differs from " + std::string(field) + "." + code + " of " + producer + " in " +
                            std::string(kProducersFile) + " (re-run tools/gen_producers.py)"});
    }
  }
}

// Each producer has two names, the title and the object form, which sit under separate keys and
// are compared separately. The counted forms below are tested for presence alone, since their text
// is not compared with anything in the producer.
void CheckProducerNames(const Content& content, Issues& issues) {
  for (const ProducerConfig& producer : content.producers) {
    CheckProducerName(content, producer.LocalisationKey(), producer.title, "title", producer.name, issues);
    CheckProducerName(content, producer.ObjectLocalisationKey(), producer.titleAsObject, "titleAsObject",
                      producer.name, issues);
    // A locked producer asks for a count of the one below it ("Get 25 Seed Potatoes").
    for (const auto& [code, table] : content.texts)
      for (std::string_view form : platform::kCountedForms) {
        // One key per counted form: the title's key, an underscore and the form. A language that
        // lacks three of the forms therefore gives three issues for the same producer.
        const std::string key = producer.LocalisationKey() + "_" + std::string(form);
        if (!table.contains(key))
          issues.push_back({LocalisationFile(code), key, "", "missing (re-run tools/gen_producers.py)"});
      }
  }
}

// Presence comes first, from the two key lists in the header, and then the length rule for the
// seconds unit.
void CheckRequiredTexts(const Content& content, Issues& issues) {
  for (const auto& [code, table] : content.texts) {
    for (const char* key : kRequiredTexts)
      if (!table.contains(std::string_view(key))) issues.push_back({LocalisationFile(code), key, "", "missing"});
    for (const char* key : kCardAndChestTexts)
      if (!table.contains(std::string_view(key))) issues.push_back({LocalisationFile(code), key, "", "missing"});
    const auto seconds = table.find(std::string_view(kSecondsUnitKey));
    // A missing unit text was already reported by the loop over kRequiredTexts, so only a text
    // that exists is measured. The length is in code points, not bytes: "/сек" is 7 bytes in UTF-8
    // but counts as 4 and passes.
    if (seconds != table.end() && CodePointCount(seconds->second) != kSecondsUnitLength)
      issues.push_back({LocalisationFile(code), kSecondsUnitKey, "",
                        "must be exactly " + std::to_string(kSecondsUnitLength) + " characters: \"" +
                            seconds->second + "\""});
  }
}

// A key that one language has and another lacks shows the bare key to the
// players of the other language.
void CheckLanguagesAgree(const Content& content, Issues& issues) {
  // Takes every ordered pair of tables, so a gap is found whichever side has it. A key that two
  // other languages have is reported twice for the table that lacks it, once for each of them.
  for (const auto& [code, table] : content.texts)
    for (const auto& [otherCode, other] : content.texts) {
      if (otherCode == code) continue;
      for (const auto& entry : other)
        if (!table.contains(entry.first))
          issues.push_back({LocalisationFile(code), entry.first, "", "missing (" + LocalisationFile(otherCode) + " has it)"});
    }
}

// Card texts are looked up by keys built from the card's name, so every
// language table must have them, with the texts cards.json gives.
void CheckCardTexts(const Content& content, Issues& issues) {
  for (const auto& [code, table] : content.texts)
    for (const CardConfig& card : content.cards.cards) {
      // The pairs point at the card's own texts instead of copying them; they last only for this
      // pass of the loop, while the card stays in place.
      std::vector<std::pair<std::string, const LocalisedName*>> keys = {{card.name + "_name", &card.title},
                                                                         {card.name + "_whatdo", &card.whatdo}};
      // Only producer cards have these two further texts, so other cards must not be asked for
      // them.
      if (card.IsProducerCard()) {
        keys.emplace_back(card.name + "_produces", &card.produces);
        keys.emplace_back(card.name + "_descriptionIndustry", &card.industryText);
      }
      for (const auto& [key, text] : keys) {
        const auto found = table.find(key);
        if (found == table.end())
          issues.push_back({LocalisationFile(code), key, "", "missing"});
        else if (found->second != text->In(code))
          issues.push_back({LocalisationFile(code), key, "",
                            "differs from " + card.name + " in " + std::string(kCardsFile) +
                                " (re-run tools/gen_missions.py)"});
      }
    }
}

// A chest that can hand out a rarity needs a card of it that the first level
// of the rarity split can draw; otherwise the draw has nothing to give.
void CheckDrawableRarities(const Content& content, Issues& issues) {
  // Drawability is judged at this one level: if the split starts at level 4, a rarity whose cards
  // open at levels 3 and 6 passes through the first, and one whose cards all open at 5 or later is
  // reported.
  const int level = content.chests.raritySplitFromLevel;
  for (const ChestConfig& chest : content.chests.chests) {
    // Pairs each rarity with the most cards of it the chest can give. Common is left out here and
    // is tested once after the loop, for the content as a whole.
    std::vector<std::pair<Rarity, int>> gives = {{Rarity::Supreme, chest.supreme.Most()},
                                                 {Rarity::Epic, chest.epic.Most()},
                                                 {Rarity::Rare, chest.rare.Most()}};
    // A chest given over to one rarity replaces the whole list, so its other ranges are not looked
    // at. The 1 only has to differ from 0 to get past the skip below.
    if (chest.allCards == "epic") gives = {{Rarity::Epic, 1}};
    if (chest.allCards == "supreme") gives = {{Rarity::Supreme, 1}};
    for (const auto& [rarity, most] : gives) {
      if (most == 0) continue;
      bool drawable = false;
      for (const CardConfig* card : content.cards.OfRarity(rarity)) drawable = drawable || card->fromLevelPlayer <= level;
      if (!drawable)
        issues.push_back({std::string(kChestsFile), chest.kind, "", "gives " + std::string(RarityName(rarity)) +
                                                                        " cards, but " + std::string(kCardsFile) +
                                                                        " has none drawable at level " +
                                                                        std::to_string(level)});
    }
  }
  // Tests for an empty list first, because indexing [0] needs at least one card. Only that first
  // common card is looked at, and its level must be 1 or lower.
  if (content.cards.OfRarity(Rarity::Common).empty() || content.cards.OfRarity(Rarity::Common)[0]->fromLevelPlayer > 1)
    issues.push_back({std::string(kCardsFile), "", "", "no common card drawable at level 1"});
}

// A mission's chest reward must be a chest kind of chests.json.
void CheckMissionRewards(const Content& content, Issues& issues) {
  // Rewards that do not begin with "chest" are passed over here, though CheckPictureReferences
  // still wants a picture under the reward's name.
  for (const MissionConfig& mission : content.missions.missions)
    if (mission.rewardMission.starts_with("chest") && content.chests.Find(mission.rewardMission) == nullptr)
      issues.push_back({std::string(kMissionsFile), "line " + std::to_string(mission.line) + " (" + mission.key + ")",
                        "reward", "no chest kind " + mission.rewardMission + " in " + std::string(kChestsFile)});
}

// Every level's best mission chest needs a level chest that follows it, or
// the rank-up would hand out a record meant for other levels.
void CheckLevelChests(const Content& content, Issues& issues) {
  // Holds the chests already reported. Because insert comes last in the condition, only chests
  // without a follower enter the set, and each is reported once, with the lowest level that meets
  // it.
  std::set<std::string_view> reported;
  for (int level = 1; level <= kSheetLastLevel; ++level) {
    const std::string_view best = BestMissionChest(content.chests, content.missions, level);
    if (best.empty() || content.chests.LevelChestAfter(best) || !reported.insert(best).second) continue;
    issues.push_back({std::string(kChestsFile), "levelChests", "",
                      "no level chest after " + std::string(best) + ", the best mission chest of level " +
                          std::to_string(level) + " in " + std::string(kMissionsFile)});
  }
}

}  // namespace

std::vector<ContentIssue> CheckPictureReferences(const Content& content,
                                                 const std::set<std::string, std::less<>>& pictures) {
  // A missing picture is reported for each place that names it, so two missions sharing one give
  // two issues, each leading to its own line.
  Issues issues;
  const auto need = [&](const std::string& file, const std::string& entry, const std::string& field,
                        const std::string& picture) {
    if (!pictures.contains(picture))
      issues.push_back({file, entry, field, "no picture " + picture + " in " + std::string(kResourcesFile)});
  };
  for (const MissionConfig& mission : content.missions.missions) {
    const std::string entry = "line " + std::to_string(mission.line) + " (" + mission.key + ")";
    need(std::string(kMissionsFile), entry, "picture", mission.nameImageMission);
    need(std::string(kMissionsFile), entry, "reward", mission.rewardMission);
  }
  for (const CardConfig& card : content.cards.cards) {
    need(std::string(kCardsFile), card.name, "name", card.name);
    need(std::string(kCardsFile), card.name, "whatUpdate", card.whatUpdate);
    need(std::string(kCardsFile), card.name, "imageBust", card.imageBust);
  }
  for (const ChestConfig& chest : content.chests.chests) {
    need(std::string(kChestsFile), chest.kind, "kind", chest.kind);
    // A chest needs a second picture, named by its kind with the last two characters repeated:
    // "chest_3" also asks for "chest_3_3". The kind must have at least two characters, otherwise
    // substr throws.
    need(std::string(kChestsFile), chest.kind, "kind", chest.kind + chest.kind.substr(chest.kind.size() - 2));
  }
  // The rarity frames of the card views and the icons of a chest's rows.
  for (const char* frame : {"Color_RARE", "Color_EPIC", "Color_SUPREME"}) need(std::string(kCardsFile), "", "", frame);
  // These names are fixed in the code and belong to no single record, so the issue leaves entry
  // and field empty.
  for (const char* icon : {"main_resource_blue", "main_resource_yellow", "Button_cards"})
    need(std::string(kChestsFile), "", "", icon);
  return issues;
}

std::string ContentIssue::Text() const { return DescribeContentFault(file, entry, field, problem); }

// Works by counting lead bytes: "é" is C3 A9, where C3 counts and A9, of the form 10xxxxxx, does
// not, giving 1. Malformed UTF-8 is not detected.
std::size_t CodePointCount(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8)
    if ((byte & 0xC0) != 0x80) ++count;  // every byte but a continuation byte starts a character
  return count;
}

// The checks do not depend on each other's results; their order decides only the order of the
// issues.
std::vector<ContentIssue> CheckReferences(const Content& content) {
  Issues issues;
  CheckProducerNames(content, issues);
  CheckRequiredTexts(content, issues);
  CheckLanguagesAgree(content, issues);
  CheckCardTexts(content, issues);
  CheckDrawableRarities(content, issues);
  CheckMissionRewards(content, issues);
  CheckLevelChests(content, issues);
  return issues;
}

}  // namespace tt::content
