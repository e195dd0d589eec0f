#pragma once
// The names of all saved-state keys. Each naming scheme is one function here
// and each fixed key one constant, so no key text is typed anywhere else.
// Builders join literally: keys::allCount("Card_3") is "Card_3_allCount",
// keys::startComrades(2) is "Start_Comrades_2".

#include <string>
#include <string_view>

#include "state/Flags.h"  // flags are read with these keys

namespace tt::state::keys {

// --- Per producer ("Card_1" ... "Card_50"); level and allCount serve cards
// and labels too.
std::string previosly(std::string_view producer);   // "<producer>Previosly"   quantity
std::string time(std::string_view producer);        // "<producer>Time"        float
std::string level(std::string_view name);           // "<name>_level"          int (producer or card)
std::string allCount(std::string_view name);        // "<name>_allCount"       quantity (producer, label, counter)
std::string allCountMinus(std::string_view name);   // "<name>_allCountMinus"  quantity
std::string forLevelOI(std::string_view producer);  // "<producer>_ForLevelOI" quantity
std::string oi(std::string_view producer);          // "<producer>_OI"         int
std::string savingOI(std::string_view producer);    // "<producer>SavingOI"    int
std::string isAuto(std::string_view producer);      // "<producer>_isAuto"     flag
std::string isNowOpen(std::string_view producer);   // "<producer>_isNowOpen"  flag
std::string isOpen(std::string_view producer);      // "<producer>_isOpen"     flag
std::string isOpenFirst(std::string_view producer); // "<producer>_isOpenFirst" flag
std::string discountText(std::string_view producer);  // "<producer>_discount" display text ("x1")
std::string chanceText(std::string_view producer);    // "<producer>_chance"   display text ("1%")
std::string bonusText(std::string_view producer);     // "<producer>_bonus"    display text ("x1")

// --- Per producer group ("Cards_1" ... "Cards_5"); kCardsAll is the group
// of the global cards where the same scheme applies.
std::string groupChanse(std::string_view group);          // "<group>_chanse"          float
std::string groupBonus(std::string_view group);           // "<group>_bonus"           int
std::string groupDiscount(std::string_view group);        // "<group>_discount"        int
std::string groupComrades(std::string_view group);        // "<group>_comrades"        int
std::string groupChanseLevel(std::string_view group);     // "<group>_chanse_level"    int
std::string groupBonusLevel(std::string_view group);      // "<group>_bonus_level"     int
std::string groupDiscountLevel(std::string_view group);   // "<group>_discount_level"  int
std::string groupComradesLevel(std::string_view group);   // "<group>_comrades_level"  int
std::string groupPower(std::string_view group);           // "<group>"                 int
std::string cardPower(std::string_view group, std::string_view producer);  // "<group><producer>" int

inline constexpr std::string_view kCardsAll = "Cards_all";
inline constexpr std::string_view kCardsAllBonus = "Cards_all_bonus";
inline constexpr std::string_view kCardsAllDiscount = "Cards_all_discount";
inline constexpr std::string_view kCardsAllComrades = "Cards_all_comrades";
inline constexpr std::string_view kCardsAllBonusLevel = "Cards_all_bonus_level";
inline constexpr std::string_view kCardsAllDiscountLevel = "Cards_all_discount_level";
inline constexpr std::string_view kCardsAllComradesLevel = "Cards_all_comrades_level";
inline constexpr std::string_view kCardsAllStrange = "Cards_all_strange";
inline constexpr std::string_view kCardsAllStrangeLevel = "Cards_all_strange_level";
inline constexpr std::string_view kCardsChanseAll = "Cards_chanse_all";
inline constexpr std::string_view kCardsChanseAllLevel = "Cards_chanse_all_level";

// --- Cards ("Card_1" ... "Card_85"); the level is level(card).
std::string cardCount(std::string_view card);  // "Count_<card>" int (copies)
inline constexpr std::string_view kCardsAllCount = "Cards_allCount";            // quantity
inline constexpr std::string_view kCardsAllCountMinus = "Cards_allCountMinus";  // quantity
inline constexpr std::string_view kOI = "OI";                                   // int, mirror of the OI label

// --- Currencies and lifetime counters.
inline constexpr std::string_view kAllOI = "AllOI";                    // whole-number text
inline constexpr std::string_view kAllGold = "AllGold";                // whole-number text
inline constexpr std::string_view kAllOILabel = "All_OI";              // scene name of the OI label
inline constexpr std::string_view kAllOIAllCount = "All_OI_allCount";  // quantity, OI from badges
inline constexpr std::string_view kAllOIAllCountMinus = "All_OI_allCountMinus";  // quantity, OI spent

// --- The saved game itself.
inline constexpr std::string_view kSaveVersion = "SaveVersion";  // int, version of the keys (state/Migrations)

// --- Start-up, pause and quit.
inline constexpr std::string_view kLevelPlayer = "LevelPlayer";  // int, read with default 1
inline constexpr std::string_view kCurStep = "CurStep";          // int
inline constexpr std::string_view kCloseTime = "CloseTime";      // time stamp
inline constexpr std::string_view kSpeedObject = "SpeedObject";  // "x1", "10%", "50%", "MAX"
inline constexpr std::string_view kFirstGame = "FirstGame";      // flag
inline constexpr std::string_view kCurrentTab = "CurrentTab";    // int
inline constexpr std::string_view kLearnEnd = "LearnEnd";        // flag
inline constexpr std::string_view kStartTime = "Start_time";     // time stamp
inline constexpr std::string_view kFirstGameStart = "First_game_start";  // time stamp
inline constexpr std::string_view kStartTimeCount = "Start_time_count";  // int
inline constexpr std::string_view kPowerAds = "PowerAds";                // int
std::string startTime(int n);                         // "Start_time_<n>"          time stamp
std::string currentPotato(std::string_view label);    // "CurrentPotato_<label>"   quantity

// Play-day markers (int, set to 1): started within that range of days after
// the first start.
inline constexpr std::string_view kPlayDays1To3 = "1_3";
inline constexpr std::string_view kPlayDays3To5 = "3_5";
inline constexpr std::string_view kPlayDays5To7 = "5_7";
inline constexpr std::string_view kPlayDays7To14 = "7_14";
inline constexpr std::string_view kPlayDays14To30 = "14_30";
inline constexpr std::string_view kPlayDayMarkers[] = {kPlayDays1To3, kPlayDays3To5, kPlayDays5To7,
                                                        kPlayDays7To14, kPlayDays14To30};

// --- Biomes (k = 1 ... 5).
std::string openBiom(int k);           // "OpenBiom_<k>"              flag
std::string biomAllCount(int k);       // "Biom_<k>_allCount"         quantity
std::string biomAllCountStart(int k);  // "Biom_<k>_allCount_start"   quantity

// --- Missions.
std::string submission(int n);                 // "Submission_<n>" "", "yes" or "no"
std::string start(std::string_view saveName);  // "<save name>_start" baseline of a progress counter

// --- Introduction.
inline constexpr std::string_view kNPC = "NPC";  // int
std::string npc(int n);                          // "NPC<n>" flag

// --- Achievements.
inline constexpr std::string_view kAchivCard19 = "Achiv_Card_19";    // quantity
inline constexpr std::string_view kAchivCard31 = "Achiv_Card_31";    // quantity
inline constexpr std::string_view kAchivComrades = "Achiv_comrades"; // quantity
std::string achivPotato(int k);                                      // "Achiv_potato_<k>" quantity
// "<identifier>_pending" int: 1 while an achievement reached signed out waits
// for the next sign-in to be reported (the identifier's own int stays 1).
std::string achievementPending(std::string_view id);

// --- Comrades (n = biome 1 ... 5).
std::string startComrades(int n);      // "Start_Comrades_<n>"      int
std::string comrades(int n);           // "Comrades_<n>"            int
std::string comradesAllCount(int n);   // "Comrades_<n>_allCount"   quantity
std::string comradesCell(int n);       // "Comrades_Cell_<n>"       quantity (upgrade cost)
std::string comradesCellTemp(int n);   // "Comrades_Cell_Temp<n>"   string
std::string currentBiom(int n);        // "CurrentBiom<n>"          string
inline constexpr std::string_view kCurrentComrades = "CurrentComrades";  // quantity
inline constexpr std::string_view kAllComradesSave = "AllComradesSave";  // string

// --- Phone calls.
inline constexpr std::string_view kLastCallAds = "LastCallAds";      // time stamp
inline constexpr std::string_view kLastCallNoAds = "LastCallNoAds";  // time stamp

// --- Timed offers: the offer's name is its flag; its length in minutes and
// its start time follow the same scheme for all four.
inline constexpr std::string_view kChestFree = "Chest_free";
inline constexpr std::string_view kCardFree = "Card_free";
inline constexpr std::string_view kSpecialFree = "Special_free";
inline constexpr std::string_view kCommercial = "Commercial";
std::string offerTimer(std::string_view offer);  // "<offer>Timer"  int, minutes
std::string offerTime(std::string_view offer);   // "<offer>_Time"  time stamp

// --- Chest shop offers.
std::string shopNk(std::string_view offer);            // "ShopNk_<offer>"          int, cards offered
std::string shopNkx(std::string_view offer);           // "ShopNkx_<offer>"         int, price
std::string shopNameCard(std::string_view offer);      // "ShopNameCard<offer>"     string
std::string shopNameProduct(std::string_view offer);   // "ShopNameProduct<offer>"  string
std::string shopNameRarity(std::string_view offer);    // "ShopNameRarity<offer>"   string
std::string isBuy(std::string_view offer);             // "isBuy<offer>"            flag
inline constexpr std::string_view kFirstInMenu = "FirstInMenu";  // int

// --- Specials and super items.
inline constexpr std::string_view kSuperChest = "SuperChest";              // int
inline constexpr std::string_view kSuperChestName = "SuperChestName";      // string
inline constexpr std::string_view kSuperChestOwed = "SuperChestOwed";      // string: kinds of the chests still owed, in order, joined by ","
inline constexpr std::string_view kSpecial = "Special";                    // int
inline constexpr std::string_view kSuperChestWeekly = "SuperChestWeekly";  // string
inline constexpr std::string_view kSuperOI = "SuperOI";                    // int
inline constexpr std::string_view kSuperGold = "SuperGold";                // int
std::string isOpenItem(int level);                                         // "IsOpenItem<level>" flag

// --- Reminders and settings.
inline constexpr std::string_view kNotifMission = "Notif_mission";  // flag
inline constexpr std::string_view kNotifChest = "Notif_chest";      // flag
inline constexpr std::string_view kNotifMore12 = "Notif_more12";    // flag
inline constexpr std::string_view kNotifMore24 = "Notif_more24";    // flag
inline constexpr std::string_view kNotification = "Notification";   // flag
inline constexpr std::string_view kVibro = "vibro";                 // flag
inline constexpr std::string_view kMusic = "Music";                 // float
inline constexpr std::string_view kSound = "Sound";                 // float
inline constexpr std::string_view kReducedMotion = "ReducedMotion"; // int: 0 as the device, 1 reduced, 2 full
inline constexpr std::string_view kGoogleOnStart = "GoogleOnStart"; // flag
inline constexpr std::string_view kLanguage = "Language";           // string: "English", "Russian"; else the device's
inline constexpr std::string_view kNotation = "Notation";           // string: "scientific"; else suffix letters

}  // namespace tt::state::keys
