/*
 * Decides a buy button's look in two stages: the stored bought flag is read again only when its
 * watch reports a change, and while it is unset the two label texts are compared with those last
 * acted on.
 */
#include "progression/BiomeButtonCheck.h"

#include "numbers/ForConvertNumbers.h"
#include "state/Flags.h"
#include "state/Keys.h"

namespace tt::progression {

namespace {
const std::string kNone;
}

BiomeButtonCheck::BiomeButtonCheck(Node* button, const Label* resource, int biome)
    : parts_(BiomeButton::Of(button)), resource_(resource), boughtKey_(state::keys::openBiom(biome)) {}

void BiomeButtonCheck::Refresh(const state::Store& store) {
  if (!parts_.button) return;
  if (boughtWatch_.Changed(store)) bought_ = state::isSet(store.viewString(boughtKey_));
  if (bought_) {
    if (!seen_ || !seen_->bought) {
      parts_.button->setActive(false);
      seen_ = Seen{true, {}, {}};
    }
    return;
  }
  const std::string& resource = resource_ ? resource_->text() : kNone;
  const std::string& price = parts_.price ? parts_.price->text() : kNone;
  // A button last seen as bought fails this test, so it is shown again if the flag is ever unset.
  if (seen_ && !seen_->bought && seen_->resource == resource && seen_->price == price) return;
  parts_.button->setActive(true);
  // A missing label makes the biome unaffordable, whatever IsMoney would say of an empty text.
  const bool affordable = resource_ && parts_.price && ForConvertNumbers::IsMoney(resource, price);
  if (parts_.cover) parts_.cover->setActive(!affordable);
  if (parts_.mark) parts_.mark->setActive(!affordable);
  if (parts_.affordable) parts_.affordable->setActive(affordable);
  seen_ = Seen{false, resource, price};
}

}  // namespace tt::progression
