/*
 * Fills one panel with the texts and picture of a tapped currency and shows or hides it by scale.
 * Show remembers the table entry, which OpenShop needs to pick the shop section and Close forgets.
 */
#include "shop/CurrencyInfo.h"

#include "platform/Localisation.h"
#include "platform/Services.h"

namespace tt::shop {

const CurrencyText* FindCurrencyText(std::string_view currency) {
  for (const CurrencyText& text : kCurrencyTexts)
    if (text.currency == currency) return &text;
  return nullptr;
}

void CurrencyInfo::Show(std::string currency) {
  const CurrencyText* text = FindCurrencyText(currency);
  // An unknown name leaves a panel that is already open on its current currency.
  if (!text) return;
  shown_ = text;
  const Localisation* texts = services().localisation;
  auto localised = [texts](std::string_view key) { return texts ? texts->text(key) : std::string(key); };
  if (parts_.picture) parts_.picture->setPicture(std::string(text->picture));
  if (parts_.title) parts_.title->setText(localised(text->title));
  if (parts_.text) parts_.text->setText(localised(text->info));
  if (parts_.shopText) parts_.shopText->setText(localised(text->shop));
  node().setScale({1, 1, 1});
}

void CurrencyInfo::Close() {
  shown_ = nullptr;
  node().setScale({0, 0, 0});
}

void CurrencyInfo::OpenShop() {
  if (!shown_) return;
  // The section is copied first because Close clears shown_.
  const ShopSection section = shown_->section;
  Close();
  if (openShopAt_) openShopAt_(section);
}

}  // namespace tt::shop
