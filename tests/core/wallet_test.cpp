/*
 * Checks what the wallet stores and whom it tells, then the persistent variables and the error for
 * a tuning file read in the wrong shape. The wallet tests run a simulated game: they preset or
 * read stored text by key, call GoHome and change amounts through Wallet().
 */
#include "core/event_manager.h"
#include "core/persistant_variable.h"
#include "core/tuning.h"
#include "core/wallet/data_manager.h"
#include "support/game_test.h"

namespace Zuvo::Dadova {

namespace {

using namespace testing;
using WalletTest = GameTest;

TEST_F(WalletTest, TellsListenersTheTotalAndSurvivesAKill) {
    GoHome();
    EXPECT_FALSE(game.Get("walletCurrencies"));
    std::vector<int> totals, spent;
    DataManager::RegisterOnRewardItemChange(kGem, [&](int total) { totals.push_back(total); });
    EventManager::onGemSpend->Subscribe([&](int amount) { spent.push_back(amount); });

    Wallet().AddRewardValue(kGem, 5);
    Wallet().SubtractRewardValue(kGem, 80);
    Wallet().AddRewardValue(kCoin, std::numeric_limits<int>::max());
    EXPECT_THROW(Wallet().AddRewardValue("Nothing", 1), std::out_of_range);
    // From a start of 50 gems, +5 gives 55 and -80 gives -25: a total may go below zero. The coin
    // change and the refused name add no entry.
    EXPECT_THAT(totals, ElementsAre(55, -25));
    EXPECT_THAT(spent, ElementsAre(80));

    // The restart comes one frame after the changes, so they must be stored by then.
    game.Step();
    Restart();
    EXPECT_EQ(StoredText("walletCurrencies"),
              R"({"Coin":{"value":2147483647},"Gem":{"value":-25},"Xp":{"value":0}})");
    EXPECT_EQ(Wallet().GetRewardValue(kGem), -25);
}

TEST_F(WalletTest, KeepsCountsAcrossAChangeOfTheCatalogue) {
    // BoardRetired stands for an item that has left the catalogue; rewriting the map for
    // BoardCandy must not lose its count.
    game.Set("walletBoards", R"({"BoardRetired":{"value":2},"BoardOcean":{"value":1}})");
    GoHome();
    EXPECT_EQ(Wallet().GetRewardValue("BoardOcean"), 1);
    EXPECT_EQ(Wallet().GetRewardValue("BoardCandy"), 0);
    Wallet().AddRewardValue("BoardCandy", 1);
    EXPECT_THAT(StoredText("walletBoards"), HasSubstr(R"("BoardRetired":{"value":2})"));
}

TEST_F(WalletTest, PersistentVariablesReadTheirDefaultUntilWritten) {
    game.Step();
    PersistantVariable<int> number("Number", 34);
    PersistantVariable<RewardData> record("Record", RewardData::Of(kGem, 1));
    PersistantVariable<bool> flag("Flag");
    EXPECT_EQ(number.GetValue(), 34);
    EXPECT_EQ(record.GetValue().Quantity, 1);

    number.SetValue(2);
    record.SetValue(RewardData::Of(kCoin, 7));
    flag.SetValue(true);
    EXPECT_EQ(StoredInt("Number"), 2);
    // A second variable with the same key and no default finds the stored record, so the value is
    // not just held by the first.
    EXPECT_EQ(PersistantVariable<RewardData>("Record").GetValue().GetId(), kCoin);
    EXPECT_EQ(StoredText("Flag"), R"({"value":true})");
    EXPECT_TRUE(flag.GetValue());
}

TEST(Tuning, AFaultNamesTheFileAndTheEntry) {
    using WrongShape = std::map<std::string, std::vector<RewardData>>;
    // The message must give the path, the entry and the reason together.
    EXPECT_THAT([] { LoadTuning<WrongShape>("levels.json"); },
                ThrowsMessage<Json::Error>(
                    AllOf(HasSubstr("data/levels.json"), HasSubstr("xpLevel"), HasSubstr("unknown entry"))));
}

}  // namespace

}  // namespace Zuvo::Dadova
