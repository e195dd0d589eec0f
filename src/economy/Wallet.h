#pragma once
// The player's balances: OI and gold as whole numbers, the comrades and each
// biome's potato as suffix numbers. Every credit and charge goes through here, the labels bound
// to a balance only show it, and the saved totals ("AllOI", "AllGold",
// "CurrentComrades") are written from it, never read back off the screen.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "economy/SuffixTotal.h"

namespace tt::platform {
class Label;
}

namespace tt::state {
class Store;
}

namespace tt::economy {

enum class Currency { OI, Gold };

class Wallet {
 public:
  // Takes the saved totals ("0" when unset) and writes every later change
  // to `store`, which must outlive the wallet.
  void Load(state::Store& store);

  std::int64_t Balance(Currency currency) const { return account(currency).balance; }
  // The balance as it is shown and saved: the saved text until the first
  // change, so a total opens and is written back byte for byte.
  const std::string& Text(Currency currency) const { return account(currency).text; }

  // balance += amount (a negative amount charges without a test), held at
  // the 64-bit limits; the total is stored at once.
  void Add(Currency currency, std::int64_t amount);
  // Charges `price` when the balance covers it: false, and nothing changes,
  // when it does not or the price is negative (a price that sells nothing).
  bool TrySpend(Currency currency, std::int64_t price);
  bool CanPay(Currency currency, std::int64_t price) const { return price >= 0 && Balance(currency) >= price; }
  // What is missing to pay `price`: 0 when it can be paid.
  std::int64_t Shortfall(Currency currency, std::int64_t price) const;

  // `label` shows the balance now and after every change (nullptr: none).
  void Bind(Currency currency, platform::Label* label);

  // The comrades, in the suffix notation.
  const std::string& Comrades() const { return comrades_.total.Text(); }
  const numbers::SuffixValue& ComradesValue() const { return comrades_.total.Value(); }
  void AddComrades(std::string_view amount, Lead lead = Lead::Total);
  // Charges without a test (the purchase tests first): never below "0".
  void SpendComrades(std::string_view amount);
  bool CanPayComrades(std::string_view price) const { return comrades_.total.Covers(price); }
  // Back to "0", as a rank-up leaves them.
  void ResetComrades();
  void BindComrades(platform::Label* label);

  // Biome `biome`'s potato (1 to kBiomes), in the suffix notation. Its saved
  // text ("CurrentPotato_*") is written by the save, from here.
  static constexpr int kBiomes = 5;
  const std::string& Potato(int biome) const;
  const numbers::SuffixValue& PotatoValue(int biome) const;
  void AddPotato(int biome, std::string_view amount, Lead lead);
  // A delivery held as a number (its money flag goes with it).
  void AddPotato(int biome, const numbers::SuffixValue& amount, Lead lead);
  // The shared charge rule, without a test: never below "0".
  void SpendPotato(int biome, std::string_view amount);
  bool CanPayPotato(int biome, std::string_view price) const;
  // Charges `price` when the balance covers it, as a biome's purchase has
  // always compared and taken it off (the texts' rule, the difference as it
  // comes out): false, and nothing changes, when it does not.
  bool TrySpendPotato(int biome, std::string_view price);
  // A total worked out elsewhere: a restored save, a reset, or a price taken
  // off by the rule that purchase has always used.
  void SetPotato(int biome, std::string text);
  void BindPotato(int biome, platform::Label* label);

  // Writes every total, as pause and quit do.
  void Save() const;

 private:
  struct Account {
    std::int64_t balance = 0;
    std::string text = "0";
    platform::Label* label = nullptr;
  };
  const Account& account(Currency currency) const { return accounts_[static_cast<std::size_t>(currency)]; }
  Account& account(Currency currency) { return accounts_[static_cast<std::size_t>(currency)]; }
  static std::string_view keyOf(Currency currency);
  void changed(Currency currency);

  struct SuffixAccount {
    SuffixTotal total;
    platform::Label* label = nullptr;
  };
  void comradesChanged();
  SuffixAccount* potatoAccount(int biome);
  const SuffixAccount* potatoAccount(int biome) const;
  static void show(const SuffixAccount& account);

  std::array<Account, 2> accounts_{};
  SuffixAccount comrades_{};
  std::array<SuffixAccount, kBiomes> potato_{};
  state::Store* store_ = nullptr;
};

}  // namespace tt::economy
