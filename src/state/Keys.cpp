/*
 * Builds the texts of saved-state keys by joining fixed beginnings and endings to a name or
 * number. The work is done by the two join overloads, apart from startTime, which formats its own
 * text, and groupPower, which copies its argument. Longer keys come from nesting one builder in
 * another, so a change to an inner ending also changes the keys built on it. The spellings, odd
 * ones included, are what saves hold: after a change here, an existing entry would no longer be
 * found under its key.
 */
#include "state/Keys.h"

#include <fmt/format.h>

namespace tt::state::keys {
namespace {

// Nothing is checked or inserted between the parts, so an empty name yields the bare ending. The
// result owns its text and may outlive both views.
std::string join(std::string_view a, std::string_view b) {
  std::string key;
  key.reserve(a.size() + b.size());
  key.append(a).append(b);
  return key;
}

// The number is written in plain decimal without padding: join("Biom_", 3) gives "Biom_3".
std::string join(std::string_view a, int n) { return fmt::format("{}{}", a, n); }

}  // namespace

std::string previosly(std::string_view producer) { return join(producer, "Previosly"); }
std::string time(std::string_view producer) { return join(producer, "Time"); }
std::string level(std::string_view name) { return join(name, "_level"); }
std::string allCount(std::string_view name) { return join(name, "_allCount"); }
std::string allCountMinus(std::string_view name) { return join(name, "_allCountMinus"); }
std::string forLevelOI(std::string_view producer) { return join(producer, "_ForLevelOI"); }
std::string oi(std::string_view producer) { return join(producer, "_OI"); }
// No underscore here, unlike oi: "Card_1" gives "Card_1SavingOI" but "Card_1_OI".
std::string savingOI(std::string_view producer) { return join(producer, "SavingOI"); }
std::string isAuto(std::string_view producer) { return join(producer, "_isAuto"); }
std::string isNowOpen(std::string_view producer) { return join(producer, "_isNowOpen"); }
std::string isOpen(std::string_view producer) { return join(producer, "_isOpen"); }
std::string isOpenFirst(std::string_view producer) { return join(producer, "_isOpenFirst"); }
std::string discountText(std::string_view producer) { return join(producer, "_discount"); }
std::string chanceText(std::string_view producer) { return join(producer, "_chance"); }
std::string bonusText(std::string_view producer) { return join(producer, "_bonus"); }

// Producer and group keys share the "_bonus"/"_discount" endings; the names
// ("Card_1" against "Cards_1") keep them apart.
std::string groupChanse(std::string_view group) { return join(group, "_chanse"); }
std::string groupBonus(std::string_view group) { return bonusText(group); }
std::string groupDiscount(std::string_view group) { return discountText(group); }
std::string groupComrades(std::string_view group) { return join(group, "_comrades"); }
// Built in two steps: "Cards_2" becomes "Cards_2_chanse", then "Cards_2_chanse_level".
std::string groupChanseLevel(std::string_view group) { return level(groupChanse(group)); }
std::string groupBonusLevel(std::string_view group) { return level(groupBonus(group)); }
std::string groupDiscountLevel(std::string_view group) { return level(groupDiscount(group)); }
std::string groupComradesLevel(std::string_view group) { return level(groupComrades(group)); }
// The group's name is itself the key, so it must not be reused for another value.
std::string groupPower(std::string_view group) { return std::string(group); }
// The names meet without a separator: "Cards_1" and "Card_3" give "Cards_1Card_3".
std::string cardPower(std::string_view group, std::string_view producer) { return join(group, producer); }

std::string cardCount(std::string_view card) { return join("Count_", card); }

// The underscore is added here because kStartTime is also a key by itself: 2 gives "Start_time_2"
// beside "Start_time".
std::string startTime(int n) { return fmt::format("{}_{}", kStartTime, n); }
std::string currentPotato(std::string_view label) { return join("CurrentPotato_", label); }

std::string openBiom(int k) { return join("OpenBiom_", k); }
std::string biomAllCount(int k) { return allCount(join("Biom_", k)); }
// The inner call gives "Biom_2_allCount" for 2, and start makes it "Biom_2_allCount_start", so
// counter and baseline stay paired.
std::string biomAllCountStart(int k) { return start(biomAllCount(k)); }

std::string submission(int n) { return join("Submission_", n); }
std::string start(std::string_view saveName) { return join(saveName, "_start"); }

std::string npc(int n) { return join(kNPC, n); }

std::string achivPotato(int k) { return join("Achiv_potato_", k); }
std::string achievementPending(std::string_view id) { return join(id, "_pending"); }

std::string startComrades(int n) { return join("Start_Comrades_", n); }
std::string comrades(int n) { return join("Comrades_", n); }
std::string comradesAllCount(int n) { return allCount(comrades(n)); }
std::string comradesCell(int n) { return join("Comrades_Cell_", n); }
// The number follows "Temp" directly: 2 gives "Comrades_Cell_Temp2", while comradesCell gives
// "Comrades_Cell_2".
std::string comradesCellTemp(int n) { return join("Comrades_Cell_Temp", n); }
std::string currentBiom(int n) { return join("CurrentBiom", n); }

std::string offerTimer(std::string_view offer) { return join(offer, "Timer"); }
// Differs from offerTimer in the underscore too: "Chest_free" gives "Chest_free_Time" for the
// start and "Chest_freeTimer" for the length.
std::string offerTime(std::string_view offer) { return join(offer, "_Time"); }

std::string shopNk(std::string_view offer) { return join("ShopNk_", offer); }
std::string shopNkx(std::string_view offer) { return join("ShopNkx_", offer); }
std::string shopNameCard(std::string_view offer) { return join("ShopNameCard", offer); }
std::string shopNameProduct(std::string_view offer) { return join("ShopNameProduct", offer); }
std::string shopNameRarity(std::string_view offer) { return join("ShopNameRarity", offer); }
std::string isBuy(std::string_view offer) { return join("isBuy", offer); }

// Each level has its own flag, so showing the offer of level 5 sets "IsOpenItem5" and leaves other
// levels' offers open.
std::string isOpenItem(int level) { return join("IsOpenItem", level); }

}  // namespace tt::state::keys
