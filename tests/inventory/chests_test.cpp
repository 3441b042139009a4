/*
 * Takes chests from their slots through the opener to their cards and checks the waits, the
 * prices, the ads and the loot on the way. A chest started from a slot moves to the opener, where
 * its opening time is stored, and it becomes ready when the server-given clock reaches that time.
 * Most tests seed the slots before arriving and then skip the clock forward; those on the clock
 * itself hold the server's answer back and expect no countdown meanwhile. The last tests leave the
 * screen aside and check the loot tables, the duplicates and the time text directly.
 */
#include <fmt/format.h>
#include <cmath>

#include <numeric>
#include "core/time/custom_timer.h"
#include "engine/text/localization.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/chests/time_handler.h"
#include "inventory/collection/collection_handler.h"
#include "inventory/inventory_test.h"

namespace Zuvo::Dadova::ChestSystem {

namespace {

using namespace testing;
using enum ChestType;

constexpr double kHour = 3600;

class ChestTest : public BothVisits<InventoryTest> {
public:
    // Slots are seeded before arrival because Home reads them from storage. The tap on Slot0 moves
    // the first chest into the opener and starts its wait.
    void StartChest(const std::vector<ChestType>& slots) {
        SeedSlots(slots);
        Arrive();
        OpenPage("Chest");
        Tap("Slots/Slot0");
        game.Wait(1.5);
    }
    std::string TimeLeft() { return TextOf("Opener/Timer/Caption/Time/Value"); }
    ChestSystemManager& Chests() { return Find<ChestSystemManager>("Home"); }
};

using ChestClockTest = ChestTest;

TEST_P(ChestTest, UnlocksAcrossARestartAndPaysWhatItsCardsShow) {
    SeedEveryFace();
    StartChest({Rare});
    // The only chest now lies in the opener, so Slot0 is empty, as the second tap on it confirms.
    EXPECT_FALSE(Chests().IsChestAvailableInSlot());
    Tap("Slots/Slot0");
    WaitForText(Localization::Translate("Slot is Empty"));

    game.Skip(kHour);
    Restart();
    OpenPage("Chest");
    // A Rare chest waits three hours. One is skipped and a few seconds pass on the way, so a
    // little under two are left.
    EXPECT_EQ(TimeLeft(), "01h:59m");
    OpenPage("Home");
    EXPECT_FALSE(IsShown("Chest/Holder/Icon/Dot"));
    game.Skip(2 * kHour);
    WaitFor("Chest/Holder/Icon/Dot");

    OpenPage("Chest");
    Tap("Opener/Place");
    // A back key as the reveal begins must not end it; the cards are still there to be turned.
    game.Back();
    const Reveal reveal = RevealCardByCard();
    EXPECT_GE(reveal.dealt.size(), 5u);
    // 2500 coins and 50 gems are the balance of a new wallet, before the chest pays out.
    ExpectDuplicatesTurnedAndPaid(reveal, 2500, 50);
    EXPECT_EQ(StoredText("ActiveChestData"), "null");
}

TEST_P(ChestTest, WhatLooksTappableOnAnEmptyPageAnswers) {
    Arrive();
    OpenPage("Chest");
    const Vec2 chest = game.FindAll("Opener/Place").at(0).rect.GetCenter();
    // The locked extra slot, the empty opener's chest and its pedestal beside it.
    const std::pair<std::function<void()>, const char*> taps[] = {
        {[&] { Tap("Slots/Slot3/Locked"); }, "Chest slot extra hint"},
        {[&] { Tap("Opener/Place"); }, "Chest opener idle tap"},
        {[&] {
             game.Tap(chest + Vec2{-320, 250});
         },
         "Chest opener idle tap"}};
    for (const auto& [tap, term] : taps) {
        // Lets the hint before fade. The last two taps give the same text, which could otherwise
        // still be on screen from the first of them.
        game.Wait(3);
        tap();
        WaitForText(Localization::Translate(term));
    }
}

TEST_P(ChestTest, GemsOpenTheOpenersChestOrOneInASlot) {
    StartChest({Common, Rare, Epic});
    Tap("Slots/Slot2");
    WaitFor("ChestInfo");
    // The opener is busy with the Common chest, so this Epic one has no running wait that an ad
    // could shorten.
    EXPECT_FALSE(IsShown("WatchAd"));
    // The price reads as a number beside its gem, on a button that is grey while the wallet falls short.
    EXPECT_EQ(TextOf("OpenNow/Price"), "96");
    EXPECT_TRUE(game.FindAll("OpenNow").at(0).node->IsGrey());
    Tap("OpenNow");
    WaitForText("Not enough gems");
    EXPECT_EQ(Count(kGem), 50);

    Tap("Opener/Place");
    WaitFor("OpenNow");
    EXPECT_EQ(TextOf("OpenNow/Price"), "11");
    EXPECT_FALSE(game.FindAll("OpenNow").at(0).node->IsGrey());
    Tap("OpenNow");
    WaitFor("Opener/Ready");
    EXPECT_EQ(Count(kGem), 50 - 11);

    Tap("Slots/Slot1");
    Tap("OpenNow");
    const std::vector<std::string> cards = TapThroughReveal();
    // After the first purchase 39 gems are left, the Rare chest takes 36, and the fourth card
    // shows the gems that the chest pays back.
    EXPECT_EQ(Count(kGem), 39 - 36 + std::stoi(cards.at(3)));
    EXPECT_THAT(cards, Contains("NEW"));
    // Slot0 gave its chest to the opener and Slot1 has been opened, so only the Epic in Slot2
    // remains.
    EXPECT_EQ(Chests().GetEmptySlotsCount(), 2);
    EXPECT_TRUE(IsShown("Opener/Ready"));
}

TEST_P(ChestTest, OnlyAWholeAdTakesTimeOff) {
    // The Common hour runs through the whole test: 59 minutes after the ad closed early, 29 after
    // the one watched to its end. An ad worth 30 minutes is then more than is left, so none is
    // offered.
    StartChest({Common});
    game.GetDevice().hasAds = false;
    Tap("Opener/Place");

    Tap("WatchAd");
    WaitFor("NoAdsPopup", 30);
    Tap("NoAdsPopup/Stage/Panel/Ok");

    game.GetDevice().hasAds = true;
    Tap("WatchAd");
    Tap("AdCard/Close");
    WaitUntilGone("AdCard");
    EXPECT_THAT(TimeLeft(), StartsWith("59m"));

    Tap("WatchAd");
    WatchAd();
    WaitUntilGone("ChestInfo");
    EXPECT_THAT(TimeLeft(), StartsWith("29m"));
    Tap("Opener/Place");
    WaitFor("OpenNow");
    EXPECT_FALSE(IsShown("WatchAd"));
}

TEST_P(ChestTest, AWaitThatEndsUnderThePopupCostsNothing) {
    StartChest({Rare});
    Tap("Opener/Place");
    // The popup must be open before the clock jumps, so that the chest comes ready underneath it
    // and the tap meets an outdated price.
    game.Wait(0.6);
    game.Skip(3 * kHour);
    game.Tap("OpenNow");
    WaitFor("Opener/Ready");
    EXPECT_EQ(Count(kGem), 50);
}

TEST_P(ChestTest, AnOpenTimeThatDoesNotParseLeavesTheChestUnlocked) {
    game.Set("ActiveChestData", R"({"activeChestType":3,"chestOpenTime":"soon"})");
    Arrive();
    OpenPage("Chest");
    Tap("Ready/Open");
    WaitFor("ChestReveal/Epic");
    // The coins are in the wallet as soon as the reveal is up, before any card is tapped.
    EXPECT_GE(Count(kCoin), 2500 + 1500);
}

// Until a server has answered the trusted clock is unset, and Home is in use meanwhile.
TEST_F(ChestClockTest, NothingStartsBeforeServerTimeAndAStoredChestOfThatTimeWaitsInFull) {
    SeedSlots({Epic});
    game.Set("ActiveChestData", R"({"activeChestType":2,"chestOpenTime":"01/01/0001 09:00:11"})");
    game.SetNetworkDelay(30'000);
    GoHome();
    OpenPage("Chest");
    Tap("Slots/Slot0");
    WaitForText(Localization::Translate("Needs connection"));
    Tap("Opener/Place");
    EXPECT_FALSE(IsShown("ChestInfo"));
    // The stored time must stay untouched while the clock is unset, as there is nothing yet to
    // correct it by.
    EXPECT_THAT(StoredText("ActiveChestData"), HasSubstr("0001"));

    game.SetNetworkDelay(0);
    WaitUntil([] { return CustomTimer::GetCurrentTime().has_value(); }, "server time", 60);
    game.Wait(61);
    EXPECT_EQ(TimeLeft(), "02h:59m") << "the Rare chest waits its whole time from now";
    // The refused tap has left the Epic chest in its slot.
    EXPECT_TRUE(Chests().IsChestAvailableInSlot());
}

// An Epic chest an hour into its eight, and one that came ready before the launch.
TEST_F(ChestClockTest, BeforeServerTimeAChestShowsNoCountdownAndNoReadyMark) {
    for (const char* openTime : {"03/01/2027 16:00:00", "03/01/2027 08:00:00"}) {
        SCOPED_TRACE(openTime);
        // The game is stopped before the record is written, also in the second round, where the
        // first has left it running.
        game.Kill();
        // Doubled braces are literal ones to fmt; the single pair takes the opening time.
        game.Set("ActiveChestData", fmt::format(R"({{"activeChestType":3,"chestOpenTime":"{}"}})", openTime));
        game.SetNetworkDelay(30'000);
        game.Start();
        GoHome();
        OpenPage("Chest");
        game.Wait(2);
        // Makes sure the server has not answered yet, since the checks that follow only mean
        // something until then.
        ASSERT_FALSE(CustomTimer::GetCurrentTime().has_value());
        EXPECT_EQ(TimeLeft(), "Checking the time…");
        EXPECT_FALSE(ShowsText("Tap the chest to speed it up"));
        EXPECT_FALSE(IsShown("Ready/Open"));
        OpenPage("Home");
        EXPECT_FALSE(IsShown("Chest/Holder/Icon/Dot"));

        game.SetNetworkDelay(0);
        WaitUntil([] { return CustomTimer::GetCurrentTime().has_value(); }, "server time", 60);
        game.Wait(2);
        OpenPage("Chest");
        // Once the time is known, only the chest due at 08:00 is ready; the one due at 16:00 goes
        // on waiting.
        EXPECT_EQ(IsShown("Ready/Open"), std::string_view(openTime).ends_with("08:00:00"));
    }
}

TEST_F(ChestClockTest, TheOpenerAsksForATapOnlyWhileAChestWaitsBelow) {
    constexpr const char* kAsk = "Tap a chest below to start it";
    GoHome();
    OpenPage("Chest");
    EXPECT_FALSE(ShowsText(kAsk));
    // The ask must follow the new chest at once, as there is no wait before the check.
    Chests().AddChestTemp();
    EXPECT_TRUE(ShowsText(kAsk));
}

TEST_P(ChestTest, ExtraSlotsNeverShareAnIndex) {
    SeedSlots({Common, Common});
    Arrive();
    Chests().AddSlotForThisChest(Rare);
    Chests().AddSlotForThisChest(Epic);
    EXPECT_FALSE(Chests().CanShowAddSlotPopup());
    OpenPage("Chest");
    Tap("Slots/Slot2");
    EXPECT_TRUE(IsShown("Slot2/Locked"));

    Chests().AddSlotForThisChest(Common);
    EXPECT_EQ(TextOf("Slot2/Time"), "01h:00m");
    // Slot3 still holds the Epic added earlier while the Common added last has gone to Slot2, so
    // neither covers the other.
    EXPECT_EQ(TextOf("Slot3/Time"), "08h:00m");
}

TEST_F(ChestTest, OverManyDrawsTheLootFollowsItsTables) {
    constexpr int kDraws = 4000;
    GoHome();
    const auto& collection = Find<CollectionSystem::CollectionHandler>("Home");
    for (const ChestTemplate& chest : Chests().chestDataSO.chest) {
        std::map<std::string, double> totals;
        std::size_t mostCards = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            const std::vector<RewardData> loot = chest.chestRewardDataSO.GiveRewardsData();
            mostCards = std::max(mostCards, loot.size());
            for (const RewardData& reward : loot)
                totals[reward.GetId()] += reward.Quantity;
        }
        EXPECT_LE(mostCards, 9u) << "the summary has nine cards";

        for (const auto& entry : chest.chestRewardDataSO.rewardSO) {
            if (const auto* fixed = dynamic_cast<const FixRewardSO*>(entry.get())) {
                const Reward& range = fixed->reward;
                // The average of a fixed reward has to come within 2% of its range's width; where
                // min equals max it must match exactly.
                EXPECT_NEAR(totals[range.rewardType.stringId] / kDraws, (range.min + range.max) / 2.0,
                            (range.max - range.min) * 0.02);
                continue;
            }
            // The cast to a reference throws on any third kind of entry, so a new kind can't go
            // unchecked.
            const auto& faces = dynamic_cast<const FaceProbabilityReward&>(*entry);
            const std::vector<float> weights = faces.GetProbabilityList();
            // Expected faces per unit of weight. For example, with 1 to 3 faces a chest and
            // weights adding up to 100 it is 4000 * 2 / 100 = 80; a row of weight 50 shared by ten
            // faces then expects 80 * 50 / 10 = 400 of each.
            const double perWeight =
                kDraws * (faces.Min + faces.Max) / 2.0 / std::accumulate(weights.begin(), weights.end(), 0.0);
            for (const ProbabilityReward& row : faces.probabilityRewardList) {
                const auto& set = faces.GetFaces().GetFacesDetailsByDiceID(row.rewardType);
                const double expected = perWeight * row.probability / static_cast<double>(set.size());
                for (const auto& face : set) {
                    // The spread of such a count is about its square root, so 400 may be off by
                    // 4.5 * 20 = 90. A tighter bound would fail by chance among so many faces.
                    EXPECT_NEAR(totals[face.faceId.stringId], expected, 4.5 * std::sqrt(expected))
                        << face.faceId.stringId;
                    // A face is either a die or a token, never both and never neither.
                    EXPECT_NE(collection.IsDice(face.faceId), collection.IsToken(face.faceId));
                }
            }
        }
    }
}

TEST_F(ChestTest, OnlyFacesOwnedBeforeTheChestAreConverted) {
    GoHome();
    const auto converted = Chests().ConvertDuplicateReward(
        {RewardData::Of("DiceRuby1", 1), RewardData::Of("DiceRuby1", 1), RewardData::Of(kCoin, 50),
         RewardData::Of("DiceClassic2", 1), RewardData::Of("TokenClassicRed", 1)},
        Epic);
    std::vector<std::string> texts;
    for (const RewardData& reward : converted)
        texts.push_back(reward.GetId() + " " + std::to_string(reward.Quantity));
    // The second DiceRuby1 stays a face although the first came just before it, because ownership
    // is judged as it was before the chest. The last two were owned already and become gems, while
    // coins pass through.
    EXPECT_THAT(texts, ElementsAre("DiceRuby1 1", "DiceRuby1 1", "Coin 50", "Gem 3", "Gem 4"));
}

TEST(ChestTime, ShowsTheTwoLargestUnits) {
    // Fractions and smaller units are cut off, not rounded: 59.6 reads 59s, and 3725 is 1 h 2 min
    // 5 s but reads 01h:02m. From a day on, a space replaces the colon.
    const std::pair<double, const char*> cases[] = {
        {59.6, "00m:59s"}, {3600, "01h:00m"}, {3725, "01h:02m"}, {86399, "23h:59m"}, {90000, "01d 01h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeHandler::GetRemainingTimeString(seconds), text);
}

ON_BOTH_VISITS(ChestTest);

}  // namespace

}  // namespace Zuvo::Dadova::ChestSystem
