/*
 * Holds the balances and passes each change on to the label bound to it. OI, gold and comrades are
 * also written to the store on every change once Load has supplied one; potato, kept per biome,
 * reaches only its label here. Load keeps the store's address, so the store must outlive the
 * wallet's use of it.
 */
#include "economy/Wallet.h"

#include "numbers/ForConvertNumbers.h"
#include "platform/Parts.h"
#include "state/Flags.h"
#include "state/IntegerText.h"
#include "state/Keys.h"
#include "state/Store.h"
#include "state/WholeBalance.h"

namespace tt::economy {

std::string_view Wallet::keyOf(Currency currency) {
  return currency == Currency::OI ? state::keys::kAllOI : state::keys::kAllGold;
}

// Labels may be bound before or after this call: those already bound are refreshed here, later
// ones by Bind.
void Wallet::Load(state::Store& store) {
  store_ = &store;
  for (Currency currency : {Currency::OI, Currency::Gold}) {
    Account& a = account(currency);
    a.text = store.getString(keyOf(currency), "0");
    // The text stays as it was saved and the number is read from its start; the first Add rewrites
    // the text from the number.
    a.balance = state::LeadingInteger<std::int64_t>(a.text);
    if (a.label != nullptr) a.label->setText(a.text);
  }
  // A blank or empty saved total leaves the comrades at "0".
  const std::string_view comrades = store.viewString(state::keys::kCurrentComrades);
  comrades_.total = SuffixTotal(state::isUnsetText(comrades) ? std::string("0") : std::string(comrades));
  if (comrades_.label != nullptr) comrades_.label->setText(Comrades());
}

// Takes negative amounts too, which is how TrySpend charges. The sum stops at the limits of the
// integer type instead of wrapping, but there is no floor at zero.
void Wallet::Add(Currency currency, std::int64_t amount) {
  Account& a = account(currency);
  a.balance = state::AddSaturating(a.balance, amount);
  a.text = std::to_string(a.balance);
  changed(currency);
}

bool Wallet::TrySpend(Currency currency, std::int64_t price) {
  if (!CanPay(currency, price)) return false;
  Add(currency, -price);
  return true;
}

// With a balance of 20, a price of 50 gives 30 and a price of 20 gives 0.
std::int64_t Wallet::Shortfall(Currency currency, std::int64_t price) const {
  const std::int64_t balance = Balance(currency);
  return price > balance ? price - balance : 0;
}

// The pointer is kept and used on later changes, so bind nullptr before the label is destroyed.
void Wallet::Bind(Currency currency, platform::Label* label) {
  Account& a = account(currency);
  a.label = label;
  if (label != nullptr) label->setText(a.text);
}

void Wallet::changed(Currency currency) {
  const Account& a = account(currency);
  if (a.label != nullptr) a.label->setText(a.text);
  if (store_ != nullptr) store_->setString(keyOf(currency), a.text);
}

void Wallet::AddComrades(std::string_view amount, Lead lead) {
  comrades_.total.Add(amount, lead);
  comradesChanged();
}

void Wallet::SpendComrades(std::string_view amount) {
  comrades_.total.Subtract(amount);
  comradesChanged();
}

void Wallet::ResetComrades() {
  comrades_.total = SuffixTotal();
  comradesChanged();
}

void Wallet::BindComrades(platform::Label* label) {
  comrades_.label = label;
  if (label != nullptr) label->setText(Comrades());
}

void Wallet::comradesChanged() {
  if (comrades_.label != nullptr) comrades_.label->setText(Comrades());
  if (store_ != nullptr) store_->setString(state::keys::kCurrentComrades, Comrades());
}

// Does nothing before Load. Potato totals are not among what is written.
void Wallet::Save() const {
  if (store_ == nullptr) return;
  for (Currency currency : {Currency::OI, Currency::Gold}) store_->setString(keyOf(currency), Text(currency));
  store_->setString(state::keys::kCurrentComrades, Comrades());
}

// Biomes count from 1, so biome 1 is slot 0. Any number outside 1 to kBiomes gives nullptr, which
// the callers treat as nothing to change or pay with.
Wallet::SuffixAccount* Wallet::potatoAccount(int biome) {
  return biome >= 1 && biome <= kBiomes ? &potato_[static_cast<std::size_t>(biome - 1)] : nullptr;
}

const Wallet::SuffixAccount* Wallet::potatoAccount(int biome) const {
  return biome >= 1 && biome <= kBiomes ? &potato_[static_cast<std::size_t>(biome - 1)] : nullptr;
}

void Wallet::show(const SuffixAccount& account) {
  if (account.label != nullptr) account.label->setText(account.total.Text());
}

const std::string& Wallet::Potato(int biome) const {
  // Static because the function returns a reference, which must stay valid after the call for an
  // unknown biome too.
  static const std::string kNone = "0";
  const SuffixAccount* account = potatoAccount(biome);
  return account != nullptr ? account->total.Text() : kNone;
}

const numbers::SuffixValue& Wallet::PotatoValue(int biome) const {
  static const numbers::SuffixValue kNone{};
  const SuffixAccount* account = potatoAccount(biome);
  return account != nullptr ? account->total.Value() : kNone;
}

void Wallet::AddPotato(int biome, const numbers::SuffixValue& amount, Lead lead) {
  if (SuffixAccount* account = potatoAccount(biome)) {
    account->total.Add(amount, lead);
    show(*account);
  }
}

void Wallet::AddPotato(int biome, std::string_view amount, Lead lead) {
  if (SuffixAccount* account = potatoAccount(biome)) {
    account->total.Add(amount, lead);
    show(*account);
  }
}

void Wallet::SpendPotato(int biome, std::string_view amount) {
  if (SuffixAccount* account = potatoAccount(biome)) {
    account->total.Subtract(amount);
    show(*account);
  }
}

bool Wallet::CanPayPotato(int biome, std::string_view price) const {
  const SuffixAccount* account = potatoAccount(biome);
  return account != nullptr && account->total.Covers(price);
}

bool Wallet::TrySpendPotato(int biome, std::string_view price) {
  // Without this test an unknown biome would be judged by the "0" that Potato returns for it.
  if (potatoAccount(biome) == nullptr) return false;
  const std::string& total = Potato(biome);
  if (!ForConvertNumbers::IsMoney(total, price)) return false;
  SetPotato(biome, ForConvertNumbers::FormatMoney("-" + std::string(price), total));
  return true;
}

void Wallet::SetPotato(int biome, std::string text) {
  if (SuffixAccount* account = potatoAccount(biome)) {
    // Replaces text and number together, keeping the text exactly as given.
    account->total = SuffixTotal(std::move(text));
    show(*account);
  }
}

void Wallet::BindPotato(int biome, platform::Label* label) {
  if (SuffixAccount* account = potatoAccount(biome)) {
    account->label = label;
    show(*account);
  }
}

}  // namespace tt::economy
