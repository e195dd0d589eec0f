// Opening the next producer of the table when this one's count reaches the
// unlock requirement, and showing locked covers of producers opened before.

#include "numbers/ForConvertNumbers.h"
#include "platform/Services.h"
#include "production/ObjectBehaviour.h"
#include "state/Flags.h"
#include "state/Keys.h"
#include "state/Store.h"

namespace tt {

// Runs in full again on later calls while the count still suffices, so its steps must tolerate a
// producer that is already open; the isOpen check below keeps such a producer's count from falling
// back to 1.
void ObjectBehaviour::UnlockNext() {
  ObjectBehaviour* next = nextObject;
  // With forOpenNext at 10, a count of 9 returns here and a count of 10 goes on.
  if (next == nullptr || !count().AtLeast(numbers::SuffixValue::Parse(std::to_string(forOpenNext)))) return;
  state::Store& s = store();
  const bool openedBefore = state::isSet(s.viewString(next->keys().isOpenFirst));
  const bool nextShown = next->node().activeSelf();
  const bool introductionCard2 = introductionRuns() && next->node().name() == "Card_2";
  // Goes on when nextShown and openedBefore agree: both true for a covered or open producer, both
  // false for one never opened. A mismatch returns, except for Card_2 during the introduction.
  if (!((nextShown && openedBefore) || (!nextShown && !openedBefore) || introductionCard2)) return;

  if (Node* cover = next->lockedCover()) cover->setActive(false);
  if (next->openPart != nullptr) next->openPart->setActive(true);
  next->IsCard();

  // With isOpen unset, the stored count, label, output and OI bar all start from one unit.
  if (!state::isSet(s.viewString(next->keys().isOpen))) {
    s.setString(next->keys().allCount, "1");
    if (next->countObj != nullptr) next->SetCount("1");
    if (Node* panel = next->panel(); panel != nullptr && panel->button() != nullptr)
      panel->button()->setInteractable(true);
    if (next->countObjInTime != nullptr)
      next->SetOutput(ForConvertNumbers::ConvertNumbersFactor("1", next->countPrevioslyForOne));
    if (Image* fill = next->oiFill()) fill->setFill(production::OIProgress("1", s.viewString(next->keys().forLevelOI)));
  }
  if (next->countObj != nullptr && production::ReadsZero(next->countObj->text())) next->SetCount("1");

  s.setString(next->keys().isOpen, state::kYes);
  s.setString(next->keys().isOpenFirst, state::kYes);
  next->node().setActive(true);
  // Needs next's node and open part activated first, since OpenNextObject returns unless that part
  // is shown.
  OpenNextObject(next);

  if (introductionRuns() && !npcShown(6) && next->node().name() == "Card_2") openNPC(6);
}

// The introduction triggers of a purchase; they do not wait for the unlock.
void ObjectBehaviour::IntroductionAfterPurchase() {
  if (!introductionRuns()) return;
  const std::string& name = node().name();
  if (!npcShown(8) && name == "Card_2" && count().AtLeast(numbers::SuffixValue::Parse("5 "))) openNPC(8);
  // A missing level reads as 1, so step 17 waits until level 2 is stored.
  if (!npcShown(17) && store().getInt(state::keys::kLevelPlayer, 1) == 2 && name == "Card_1" &&
      count().AtLeast(numbers::SuffixValue::Parse("10 ")))
    openNPC(17);
}

void ObjectBehaviour::OpenNextObject(ObjectBehaviour* currentObject) {
  if (currentObject == nullptr || currentObject->openPart == nullptr || !currentObject->openPart->shown()) return;
  ObjectBehaviour* next = currentObject->nextObject;
  if (next == nullptr) return;
  state::Store& s = store();
  // A producer opened before but not open now gets the cover; one never opened is left alone.
  // Being shown with isOpenFirst set, the covered one later passes UnlockNext's check.
  if (state::isSet(s.viewString(next->keys().isOpen)) || !state::isSet(s.viewString(next->keys().isOpenFirst))) return;
  next->node().setActive(true);
  if (Node* cover = next->lockedCover()) cover->setActive(true);
  if (next->openPart != nullptr) next->openPart->setActive(false);
  next->ShowLockedCoverTexts(*currentObject);
}

void ObjectBehaviour::ShowLockedCoverTexts(const ObjectBehaviour& below) {
  if (coverUnlockLabel != nullptr) coverUnlockLabel->setText(localised("Localization.unlock") + " " + localisedObjectName());
  if (coverGetLabel != nullptr) {
    const Localisation* texts = services().localisation;
    // Without localisation, this raw key stands in for the counted noun.
    const std::string key = below.config().LocalisationKey();
    coverGetLabel->setText(localised("Localization.get") + " " + std::to_string(below.forOpenNext) + " " +
                           (texts != nullptr ? texts->counted(key, below.forOpenNext) : key));
  }
}

}  // namespace tt
