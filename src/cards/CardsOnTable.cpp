/*
 * Copies a card's content into its record and paints that record onto the parts of its view.
 * Copies and level are passed in by the caller, so nothing here reads the store. The need for a
 * level drives the copies text, the fill and the promotable test alike. Parts left null are
 * skipped, so a view may have only some of them.
 */
#include "cards/CardsOnTable.h"

namespace tt {

namespace {
constexpr Colour kPromotableBlue{0, 0, 1, 1};
constexpr Colour kRareYellow{1, 1, 0, 1};
constexpr Colour kEpicMagenta{1, 0, 1, 1};
constexpr Colour kSupremeRed{1, 0, 0, 1};
}  // namespace

CardsOnTable::CardsOnTable(const content::CardConfig& config) : config_(config) {
  maxLvl = config.MaxLevel();
  fromLevelPlayer = config.fromLevelPlayer;
  copiesForLevelUp = config.copiesForLevelUp;
  isRare = config.rarity == content::Rarity::Rare;
  isEpic = config.rarity == content::Rarity::Epic;
  isSupreme = config.rarity == content::Rarity::Supreme;
  what_update = config.whatUpdate;
  image_bust = config.imageBust;
  nameCardParent = config.group;
  filterCategory = config.industry;
}

int CardsOnTable::NeedAt(int level) const {
  // Guards back() below, which is undefined on an empty vector.
  if (copiesForLevelUp.empty()) return 0;
  if (level >= 0 && static_cast<std::size_t>(level) < copiesForLevelUp.size())
    return copiesForLevelUp[static_cast<std::size_t>(level)];
  return copiesForLevelUp.back();
}

bool CardsOnTable::Promotable(int copies, int level) const {
  // The size test is needed because NeedAt repeats its last entry past the end. With needs {1, 3,
  // 6}, level 2 with 6 copies passes, but level 3 fails however many copies there are.
  return level >= 0 && static_cast<std::size_t>(level) < copiesForLevelUp.size() && copies >= NeedAt(level);
}

Colour CardsOnTable::RarityColour() const {
  if (isEpic) return kEpicMagenta;
  if (isRare) return kRareYellow;
  if (isSupreme) return kSupremeRed;
  return Colour::white();
}

std::string_view CardsOnTable::RarityFrame() const {
  if (isRare) return "Color_RARE";
  if (isEpic) return "Color_EPIC";
  if (isSupreme) return "Color_SUPREME";
  return {};
}

void CardsOnTable::SetUpOnTable(std::string_view rankWord) {
  if (rankLabel != nullptr) {
    rankLabel->setText(std::string(rankWord) + " " + std::to_string(fromLevelPlayer));
  }
  if (picture != nullptr) picture->setPicture(cardName());
  if (whatUpdateFound != nullptr) whatUpdateFound->setPicture(what_update);
  if (whatUpdateNotFound != nullptr) whatUpdateNotFound->setPicture(what_update);
  const std::string_view frame = RarityFrame();
  // A common card has an empty frame name, so its frame keeps the picture and active state it had.
  if (rarityFrame != nullptr && !frame.empty()) {
    rarityFrame->setPicture(std::string(frame));
    rarityFrame->node().setActive(true);
  }
}

void CardsOnTable::ShowParts(bool found, bool notFound, bool locked) {
  if (foundPart != nullptr) foundPart->setActive(found);
  if (notFoundPart != nullptr) notFoundPart->setActive(notFound);
  if (lockedPart != nullptr) lockedPart->setActive(locked);
}

void CardsOnTable::FillFound(int copies, int level, std::string_view levelWord) {
  const int need = NeedAt(level);
  if (levelLabel != nullptr) levelLabel->setText(std::string(levelWord) + " " + std::to_string(level));
  // A need of 0 shows a full bar and avoids dividing by zero. The casts keep the fraction: 2 of 4
  // copies gives 0.5, where integer division would give 0.
  if (copiesFill != nullptr) copiesFill->setFill(need > 0 ? static_cast<float>(copies) / static_cast<float>(need) : 1.0f);
  if (copiesLabel != nullptr) copiesLabel->setText(std::to_string(copies) + "/" + std::to_string(need));
  const bool promotable = Promotable(copies, level);
  for (Node* mark : {promotableMark_1, promotableMark_2}) {
    if (mark != nullptr) mark->setActive(promotable);
  }
  if (levelLabel != nullptr) levelLabel->setColour(promotable ? kPromotableBlue : RarityColour());
}

}  // namespace tt
