/*
 * The functions build on each other: the stored text is narrowed to a known choice, the choice is
 * resolved with the device's language, and the result is set on the localisation service.
 */
#include "presentation/Language.h"

#include "state/Keys.h"

namespace tt::presentation {

std::string_view LanguageChoice(const state::Store& store) {
  const std::string_view stored = store.viewString(state::keys::kLanguage);
  // Returns the constant, not `stored`, so the result does not depend on the store's text.
  if (stored == kEnglish) return kEnglish;
  if (stored == kRussian) return kRussian;
  return kAsDevice;
}

std::string_view ShownLanguage(const platform::Services& services) {
  const std::string_view choice = services.store ? LanguageChoice(*services.store) : kAsDevice;
  if (choice != kAsDevice) return choice;
  const bool russian = services.device && services.device->systemLanguage() == kRussian;
  return russian ? kRussian : kEnglish;
}

bool ApplyLanguage(platform::Services& services) {
  Localisation* localisation = services.localisation;
  if (!localisation) return false;
  // A copy, so the old name outlives the change below.
  const std::string before = localisation->language();
  localisation->setLanguage(ShownLanguage(services));
  return localisation->language() != before;
}

}  // namespace tt::presentation
