#include "chests/FreeCardOffer.h"

#include <string>

#include "chests/ShopOffers.h"

namespace tt::chests {

void ShowFreeCardTerms(const ShopOfferView& free, int level) {
  if (free.picture) free.picture->setPicture(kFreeCardPicture);
  if (free.count) free.count->setText("x" + std::to_string(FreeCardCopies(level)));
  // No card is chosen before the video: no copies to count yet.
  if (free.fill) free.fill->node().setActive(false);
  if (free.gives) free.gives->node().setActive(true);
}

}  // namespace tt::chests
