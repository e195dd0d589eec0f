// The shop's card offers without the game: a draw saves each offer's terms,
// a restart shows them again from those keys until their four hours run
// out, an offer is bought once for its price in its currency, and the free
// card pays its level's copies. The offers work on a memory store and a
// small catalogue; the host records what they ask of the rest of the game.

#include "chests/CardOffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chests/ChestCatalogue.h"
#include "chests/ChestsView.h"
#include "chests/RecordingCatalogue.h"
#include "economy/Wallet.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessServices.h"
#include "state/Flags.h"
#include "state/Keys.h"

namespace tt::chests {
namespace {

namespace keys = state::keys;
using content::Rarity;

// The offers' host beside the catalogue it draws from.
class RecordingHost : public CardOffersHost, public fixture::RecordingCatalogue {
 public:
  // Both lists hold pairs in call order, so a test can compare a whole list and catch a missing,
  // doubled or swapped call in one check.
  std::vector<std::pair<std::string, std::string>> missions, shownCards;
  std::vector<std::string> openedProducers;
  // One entry for each refused purchase, true when gold was short and false when OI was.
  std::vector<bool> unaffordable;

  void isMission(std::string name, std::string count) override { missions.emplace_back(name, count); }
  void OpenProducerOfCard(const std::string& card) override { openedProducers.push_back(card); }
  // The picture argument is dropped; the card's name and the count as the window would print it,
  // such as "x6", are kept.
  void ShowBoughtCard(const std::string& card, const std::string& countText, const Image*) override {
    shownCards.emplace_back(card, countText);
  }
  void OfferUnaffordable(bool gold) override { unaffordable.push_back(gold); }
};

// Two sets of offers share one store, host and wallet, so a test can draw with the first and let
// the second show what the store kept. SetUp builds both sets of views, then loads the wallet and
// binds, and a test sets the level before it asks for a draw.
class CardOffersTest : public ::testing::Test {
 protected:
  // Declared before the scene, which is constructed from its services; members are built in the
  // order of their declaration.
  platform::HeadlessServices headless;
  Scene scene{headless.services};
  RecordingHost host;
  economy::Wallet wallet;
  CardOffers offers, restarted;

  void SetUp() override {
    scene.load([&](Scene& s) {
      Node& commands = s.createNode("Commands");
      BuildShopCards(s, s.createNode("Shop_list"), offers.view, commands);
      // A second set of views, as a restarted game builds them.
      BuildShopCards(s, s.createNode("Shop_list_restarted"), restarted.view, commands);
    });
    wallet.Load(headless.store);
    // The one host is passed twice, since it is both the offers' host and the catalogue they draw
    // from.
    offers.Bind(host, host, wallet, headless.services);
    restarted.Bind(host, host, wallet, headless.services);
  }

  state::Store& store() { return headless.store; }
  void level(int n) { store().setInt(keys::kLevelPlayer, n); }
  // The node's name, such as "Shop_card_0", is also what the store keys of that offer are built
  // from.
  static std::string NameOf(const ShopOfferView& offer) { return offer.node->name(); }
  bool Shown(const ShopOfferView& offer) const { return offer.node->activeSelf(); }
};

TEST_F(CardOffersTest, ADrawSavesEachOffersTermsAndARestartShowsThemFromTheKeys) {
  level(25);
  offers.SetUpNewCard();
  // The period in minutes: 4 hours of 60 make 240. The clock below is advanced in seconds.
  EXPECT_EQ(store().getInt(keys::offerTimer(keys::kCardFree)), 240);
  for (std::size_t i = 0; i < offers.view.shop_cards.size(); ++i) {
    const ShopOfferView& offer = offers.view.shop_cards[i];
    const std::string name = NameOf(offer);
    ASSERT_TRUE(Shown(offer)) << name;
    const std::string card = store().getString(keys::shopNameCard(name));
    const auto rarity = RarityOfName(store().getString(keys::shopNameRarity(name)));
    ASSERT_TRUE(rarity) << name;
    // The level must be the one the draw was made at, or the list would hold other cards than the
    // draw could choose from.
    const auto drawable = host.DrawableOf(*rarity, 25);
    EXPECT_TRUE(std::any_of(drawable.begin(), drawable.end(), [&](auto* c) { return c->name == card; }))
        << name << " offers " << card << ", which the level cannot draw";
    // Offers 0 … 2 are common or rare; 3 and 4 epic (supreme starts at 30).
    EXPECT_EQ(*rarity == Rarity::Epic, i >= 3) << name;
    EXPECT_EQ(offer.picture->picture(), card);
    EXPECT_EQ(offer.count->text(), "x" + std::to_string(store().getInt(keys::shopNk(name))));
    EXPECT_EQ(offer.price->text(), std::to_string(store().getInt(keys::shopNkx(name))));
    EXPECT_EQ(offer.product->picture(), card + "_effect");
    EXPECT_EQ(offer.progress->text(), "0/10");
    // Only the last offer is priced in gold, with the yellow icon; the four before it cost OI.
    EXPECT_EQ(offer.priceIcon->picture(), i == 4 ? "main_resource_yellow" : "main_resource_blue") << name;
  }

  // A restart inside the period draws nothing: a source that would draw
  // other cards changes none, and the saved terms come back as saved.
  store().setString(keys::isBuy("Shop_card_1"), state::kYes);
  // The saved terms now differ from the drawn ones in three ways: offer 1 is bought, offer 2 names
  // a card outside the catalogue and offer 3 has a new price. Offers 0 and 4 stay as drawn, for
  // comparison.
  store().setString(keys::shopNameCard("Shop_card_2"), "Card_999");
  store().setInt(keys::shopNkx("Shop_card_3"), 777);
  // 14340 seconds, one minute short of the period's 14400. The 120 added further down make 14460,
  // one minute past it.
  headless.clock.advance(4 * 3600 - 60);
  headless.random = platform::Random(99);
  restarted.SetUpShopCards();
  // The first set is not asked to show again, so its labels still hold the terms as drawn,
  // whatever was written to the keys since.
  for (std::size_t i = 0; i < restarted.view.shop_cards.size(); ++i) {
    const ShopOfferView& was = offers.view.shop_cards[i];
    const ShopOfferView& now = restarted.view.shop_cards[i];
    if (i == 2) {
      EXPECT_FALSE(Shown(now)) << "a saved offer naming no card is hidden";
      continue;
    }
    ASSERT_TRUE(Shown(now)) << NameOf(now);
    EXPECT_EQ(now.picture->picture(), was.picture->picture()) << NameOf(now);
    EXPECT_EQ(now.count->text(), was.count->text()) << NameOf(now);
    // The first set's label still has the drawn price, so 777 can only have come from the key.
    EXPECT_EQ(now.price->text(), i == 3 ? "777" : was.price->text()) << NameOf(now);
    EXPECT_EQ(now.priceIcon->picture(), was.priceIcon->picture()) << NameOf(now);
    EXPECT_EQ(now.bought->activeSelf(), i == 1) << NameOf(now);
    EXPECT_EQ(now.buy->activeSelf(), i != 1) << NameOf(now);
  }

  // Once the four hours are over, the next look draws anew and nothing is bought.
  headless.clock.advance(120);
  // The same call that showed the saved terms before now draws, as the period is over; the caller
  // does not choose between the two.
  restarted.SetUpShopCards();
  EXPECT_EQ(store().getString(keys::isBuy("Shop_card_1")), "");
  EXPECT_TRUE(restarted.view.shop_cards[1].buy->activeSelf());
  EXPECT_NE(store().getString(keys::shopNameCard("Shop_card_2")), "Card_999");
  EXPECT_TRUE(Shown(restarted.view.shop_cards[2]));
}

TEST_F(CardOffersTest, BelowLevelThreeOneOfferShowsAndTheFirstVisitFromThreeDrawsAllFive) {
  level(2);
  offers.SetUpShopCards();
  EXPECT_TRUE(Shown(offers.view.shop_cards[0]));
  for (std::size_t i = 1; i < offers.view.shop_cards.size(); ++i) EXPECT_FALSE(Shown(offers.view.shop_cards[i]));
  // An offer held back for the level gets no saved card either, so its key reads as empty.
  EXPECT_EQ(store().getString(keys::shopNameCard("Shop_card_1")), "");
  const std::string first = store().getString(keys::shopNameCard("Shop_card_0"));

  offers.SetUpShopCards();  // the same level, inside the period: the saved offer again
  EXPECT_EQ(offers.view.shop_cards[0].picture->picture(), first);
  for (std::size_t i = 1; i < offers.view.shop_cards.size(); ++i) EXPECT_FALSE(Shown(offers.view.shop_cards[i]));

  level(3);
  // The clock has not moved since the first draw, so it is the level and not the end of the period
  // that brings the other four offers.
  offers.SetUpShopCards();
  EXPECT_EQ(store().getInt(keys::kFirstInMenu), 0);
  for (const ShopOfferView& offer : offers.view.shop_cards) {
    EXPECT_TRUE(Shown(offer)) << NameOf(offer);
    EXPECT_NE(store().getString(keys::shopNameCard(NameOf(offer))), "") << NameOf(offer);
  }
}

TEST_F(CardOffersTest, AnOfferIsBoughtOnceForItsPriceInItsCurrency) {
  level(25);
  offers.SetUpNewCard();
  struct Case {
    std::size_t offer;
    economy::Currency currency;
  };
  // One offer for each currency. Each pass tries with one coin too few, then with the exact price,
  // then once more after the purchase.
  for (const Case c : {Case{0, economy::Currency::OI}, Case{4, economy::Currency::Gold}}) {
    const bool gold = c.currency == economy::Currency::Gold;
    const ShopOfferView& offer = offers.view.shop_cards[c.offer];
    const std::string name = NameOf(offer);
    const std::string card = store().getString(keys::shopNameCard(name));
    const int count = store().getInt(keys::shopNk(name));
    const int price = store().getInt(keys::shopNkx(name));
    const int copiesBefore = store().getInt(keys::cardCount(card));
    // The pressed button is all that the purchase is given, and the offer is found from it; the
    // method called decides the currency.
    auto buy = [&] { gold ? offers.CardBuyGold(offer.buy) : offers.CardBuyOI(offer.buy); };
    SCOPED_TRACE(name);

    // With a price of 50 the balance is 49, which must be refused untouched; the one coin added
    // later makes 50 and leaves 0.
    wallet.Add(c.currency, price - 1);
    // The host lives through both passes. Without this the gold pass would also find the refusal
    // recorded in the OI pass.
    host.unaffordable.clear();
    buy();
    EXPECT_EQ(host.unaffordable, std::vector<bool>{gold});
    EXPECT_EQ(wallet.Balance(c.currency), price - 1);
    EXPECT_EQ(store().getInt(keys::cardCount(card)), copiesBefore);
    EXPECT_EQ(store().getString(keys::isBuy(name)), "");

    wallet.Add(c.currency, 1);
    host.shownCards.clear();
    host.missions.clear();
    buy();
    EXPECT_EQ(wallet.Balance(c.currency), 0);
    EXPECT_EQ(store().getInt(keys::cardCount(card)), copiesBefore + count);
    EXPECT_EQ(store().getString(keys::isBuy(name)), "yes");
    EXPECT_TRUE(offer.bought->activeSelf());
    EXPECT_FALSE(offer.buy->activeSelf());
    const std::vector<std::pair<std::string, std::string>> shown{{card, "x" + std::to_string(count)}};
    EXPECT_EQ(host.shownCards, shown);
    // The mission counter grows by the copies bought, not by one a purchase, and takes bare
    // digits: 12 copies are "12" here and "x12" in the window.
    const std::vector<std::pair<std::string, std::string>> counted{
        {std::string(keys::kCardsAllCount), std::to_string(count)}};
    EXPECT_EQ(host.missions, counted);
    // This list is not cleared between passes, so only its last entry is compared; back() on an
    // empty vector is undefined, hence the assertion first.
    ASSERT_FALSE(host.openedProducers.empty());
    EXPECT_EQ(host.openedProducers.back(), card);
    ASSERT_FALSE(host.firstLevels.empty());
    EXPECT_EQ(host.firstLevels.back(), card);

    // Bought once: a second tap with the money there takes nothing.
    wallet.Add(c.currency, price);
    buy();
    EXPECT_EQ(wallet.Balance(c.currency), price);
    EXPECT_EQ(store().getInt(keys::cardCount(card)), copiesBefore + count);
    EXPECT_EQ(host.shownCards.size(), 1u);
    // Takes back the money added for the second tap, so this currency ends the pass at zero.
    wallet.TrySpend(c.currency, price);
  }
}

// The labels only show an offer: written over, they change neither what it
// charges nor what it gives, and an offer hidden for the level sells nothing.
TEST_F(CardOffersTest, APurchaseChargesAndGivesTheOffersTermsWhateverItsLabelsSay) {
  level(25);
  offers.SetUpNewCard();
  const ShopOfferView& offer = offers.view.shop_cards[2];
  const std::string card = store().getString(keys::shopNameCard("Shop_card_2"));
  const int count = store().getInt(keys::shopNk("Shop_card_2"));
  const int price = store().getInt(keys::shopNkx("Shop_card_2"));
  // The label below will say 1, so the balance of price - 1 must cover that. At a price of 50 the
  // 49 held would pay the label's 1 but not the real price, and a charge read from the label would
  // show.
  ASSERT_GT(price, 1);
  offer.price->setText("1");
  offer.count->setText("x99");
  offer.picture->setPicture("Card_1");
  wallet.Add(economy::Currency::OI, price - 1);
  offers.CardBuyOI(offer.buy);
  EXPECT_EQ(host.unaffordable, std::vector<bool>{false});
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), price - 1);
  wallet.Add(economy::Currency::OI, 1);
  offers.CardBuyOI(offer.buy);
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), 0);
  EXPECT_EQ(store().getInt(keys::cardCount(card)), count);
  // The draw may itself have put Card_1 in this offer; then its copies are the ones bought,
  // otherwise it must have none.
  EXPECT_EQ(store().getInt(keys::cardCount("Card_1")), card == "Card_1" ? count : 0);
  ASSERT_EQ(host.shownCards.size(), 1u);
  EXPECT_EQ(host.shownCards[0], std::make_pair(card, "x" + std::to_string(count)));

  level(1);
  offers.SetUpNewCard();  // one offer below level 3
  const ShopOfferView& hidden = offers.view.shop_cards[3];
  ASSERT_FALSE(hidden.node->activeSelf());
  // Far more than enough, so a lack of OI cannot be what stops the sale.
  wallet.Add(economy::Currency::OI, 1000000);
  offers.CardBuyOI(hidden.buy);
  EXPECT_EQ(wallet.Balance(economy::Currency::OI), 1000000);
  // Still the one purchase made above, at level 25.
  EXPECT_EQ(host.shownCards.size(), 1u);
}

TEST_F(CardOffersTest, TheFreeCardGivesItsLevelsCopiesOfACommonCardAndMarksThePressedOfferBought) {
  level(20);
  offers.SetUpNewCard();
  EXPECT_EQ(offers.view.shop_card_free.count->text(), "x6");
  // The button of offer 2 is passed on purpose: the free card's own key and the pressed offer's
  // key must then both be marked, while offer 1 stays as it was.
  offers.GiveFreeCard(offers.view.shop_cards[2].buy);
  ASSERT_EQ(host.shownCards.size(), 1u);
  // Which card is given is not known beforehand, so the test takes its name from what the host was
  // asked to show and looks up the rest by it.
  const std::string card = host.shownCards[0].first;
  EXPECT_EQ(host.shownCards[0].second, "x6");
  const content::CardConfig* given = host.CatalogueCard(card);
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(given->rarity, Rarity::Common);
  EXPECT_EQ(store().getInt(keys::cardCount(card)), 6);
  EXPECT_EQ(store().getString(keys::isOpen(card)), "yes");
  EXPECT_EQ(store().getString(keys::isAuto(card)), "yes");
  EXPECT_EQ(store().getString(keys::isBuy("Shop_card_free")), "yes");
  EXPECT_EQ(store().getString(keys::isBuy("Shop_card_2")), "yes");
  EXPECT_EQ(store().getString(keys::isBuy("Shop_card_1")), "");
  EXPECT_TRUE(offers.view.shop_cards[2].bought->activeSelf());
  // At least one look at the producers is required; how many more there are is left open.
  EXPECT_GE(host.producerChecks, 1);
}

}  // namespace
}  // namespace tt::chests
