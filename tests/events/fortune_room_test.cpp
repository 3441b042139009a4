/*
 * Plays the card game of the Fortune Room through its screens, with the draw rigged so that the
 * joker comes exactly where a test wants it. A run goes from entry to picks, then to a payout, a
 * joker or a kill of the game, and the tests compare the wallet with what was shown or stored.
 * Winnings reach the wallet only at the payout or at the next launch, so a balance read during a
 * run is still the old one. The last tests leave the screens and check the draw and the rounding
 * alone.
 */
#include "core/time/custom_timer.h"
#include "events/events_test.h"
#include "events/fortune/fortune_room_manager.h"
#include "events/fortune/hot_congratulations_popup.h"

namespace {

using namespace Zuvo::FortuneRoom;
using testing::ElementsAre;

class FortuneRoomTest : public EventsTest {
protected:
    // Makes the joker certain in these rounds and impossible in the others.
    static void LoadTheDice(const std::set<int>& jokerRounds) {
        // Changes the room's own data in place and in each dataset, since a later run may use
        // another one than the first. Weight 0 rules an item out: a joker round has only the joker
        // to draw, other rounds have the rest at 25 each.
        for (HotPlateLevelsSO& dataset : Room()._hotPlateLevelsSOList) {
            for (LevelData& level : dataset.levelList) {
                const bool isJokerRound = jokerRounds.contains(level.LevelNumber);
                for (ItemData& item : level.itemDataList)
                    item.probability =
                        item.itemId.stringId == "Joker" ? (isJokerRound ? 100 : 0) : (isJokerRound ? 0 : 25);
            }
        }
    }

    // The dice have to be loaded before the room opens, so that the first card already falls under
    // them.
    void Enter(const std::set<int>& jokerRounds) {
        LoadTheDice(jokerRounds);
        Tap("Header/Fortune");
    }

    void WinRound(const char* card = "Slot1/Card") {
        // Read before the tap, as the wait is for the number to pass it. This cannot finish the
        // last round, which has no next one.
        const int round = Room().activeLevel;
        Tap(card);
        WaitUntil([&] { return Room().activeLevel > round; }, "the next round");
    }

    // Needs a run whose first round is loaded with the joker.
    void GiveUpAtOnce() {
        Tap("Slot1/Card");
        Tap("GiveUp");
        Tap("Confirm");
        WaitUntilGone("FortuneConfirm");
    }

    // Collects by the back key, and is killed in the very next frame.
    void ExpectPayoutAsShown() {
        WaitUntil([&] { return IsTappable("FortunePayout/Stage/Panel/Collect"); }, "the pouches to open");
        // Starts from the wallet, which has not been paid yet, and adds the chips on the popup.
        int coins = Coins(), gems = Gems();
        for (const auto& chip : game.FindAll("Quantity")) {
            // Other panels have quantity labels too, so only those under the popup count. A chip
            // that is not a gem is coins.
            if (chip.path.find("FortunePayout") != std::string::npos)
                (chip.path.find("HPGem") != std::string::npos ? gems : coins) += std::stoi(chip.text);
        }
        // Without a chip found, the comparison after the restart would hold even if nothing were
        // paid.
        ASSERT_GT(coins + gems, Coins() + Gems());
        game.Back();
        // The second key must not pay again or undo the first.
        game.Back();
        Restart();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);
    }
};

TEST_P(FortuneRoomTest, LeavingPaysWhatWasShownAndTheFreeEntryIsBackTheNextDay) {
    Arrive();
    Enter({});
    // Left before a card is picked, so the free entry is not used up.
    game.Back();
    EXPECT_TRUE(IsShown("Fortune/Dot")) << "looking in costs nothing";

    Tap("Header/Fortune");
    for (int round = 1; round <= 3; ++round)
        WinRound();
    EXPECT_THAT(game.GetDevice().audio.playingMusic, ElementsAre("music/hotplate_background"));
    game.Back();
    Tap("Foot/Leave");
    // Three rounds are won and the fourth is on, one before the jackpot in round 5.
    WaitForText("Rounds to the next jackpot: 1");
    Tap("Stay");
    WinRound();
    Tap("Foot/Leave");
    Tap("Confirm");
    ExpectPayoutAsShown();

    EXPECT_FALSE(IsShown("Fortune/Dot"));
    EXPECT_THAT(TextOf("Fortune/Countdown/Time"), testing::StartsWith("14:59:"));
    Tap("Header/Fortune");
    WaitFor("Offer/Pay");
    // Just under 15 hours were left, so this crosses midnight with the room open, and the offer to
    // pay has to give way to a free run by itself.
    game.Skip(15 * kHour);
    WaitForText("Pick a card!");
}

TEST_P(FortuneRoomTest, TheJokerIsBoughtOffWithGemsOrOneAdADay) {
    Arrive();
    // Jokers in rounds 2, 3, 4 and 6 give one to pay off, one for the ad, one to pay at the next
    // price and one to lose to.
    Enter({2, 3, 4, 6});
    WinRound();
    const int coins = Coins(), gems = Gems();

    Tap("Slot1/Card");
    Tap("PlayOn");
    EXPECT_EQ(Gems(), gems - 5);
    // The first slot has turned up the joker, so the round is won with another card.
    WinRound("Slot2/Card");

    Tap("Slot1/Card");
    Tap("WatchAd");
    // Closing the ad early earns nothing, but the offer has to remain for a second try.
    Tap("AdCard/Close");
    Tap("WatchAd");
    Tap("AdCard/Earned/Continue");
    WaitUntilGone("JokerPanel");
    WinRound("Slot2/Card");

    Tap("Slot1/Card");
    WaitFor("PlayOn");
    EXPECT_FALSE(IsShown("WatchAd"));
    EXPECT_EQ(TextOf("PlayOn/Price"), "10") << "the ad leaves the ladder where it was";
    // One gem short of the price, then exactly the price, which leaves 0.
    Zuvo::Dadova::Wallet().SetRewardValue("Gem", 9);
    Tap("PlayOn");
    WaitForText("Not enough gems");
    Zuvo::Dadova::Wallet().SetRewardValue("Gem", 10);
    Tap("PlayOn");
    WinRound("Slot2/Card");
    WinRound();

    // The ad is offered once a day, so it is back at the next joker even though the run is the
    // same.
    game.Skip(kDay);
    Tap("Slot1/Card");
    WaitFor("WatchAd");
    Tap("GiveUp");
    Tap("Confirm");
    WaitForText("Pick a card!");
    // The balance is the one from after round 1: giving up pays none of the rounds won.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), 0);
    // One event for each joker, with the round as the fourth part. The last part matches the gem
    // payments made before it: 0, 1, 1, 2, as the ad in round 3 adds none.
    EXPECT_THAT(DesignEvents("Fortune_room_ended"),
                ElementsAre("Fortune_room_ended:False:Free:2:0", "Fortune_room_ended:False:Free:3:1",
                            "Fortune_room_ended:False:Free:4:1", "Fortune_room_ended:False:Free:6:2"));
    EXPECT_THAT(game.GetDevice().audio.playingMusic, ElementsAre("music/home_background"));
}

TEST_P(FortuneRoomTest, TheLastRoundEndsInThePayout) {
    Arrive();
    Enter({});
    for (int round = 1; round < 15; ++round) {
        // The next multiple of five: round 7 gives 7 / 5 * 5 + 5 = 10, while round 10 is itself a
        // jackpot.
        EXPECT_EQ(TextOf("Run/Header"), round % 5 ? "Next jackpot: round " + std::to_string(round / 5 * 5 + 5)
                                                  : "Jackpot round: no joker!");
        WinRound();
    }
    // Not WinRound, which would wait for a round 16.
    Tap("Slot4/Card");
    WaitFor("FortunePayout");
    std::size_t collected = 0;
    // An entry can hold several quantities, so these are counted, one for each of the 15 rounds,
    // and not the entries.
    for (const RewardDetails& entry : Find<HotCongratulationsPopup>().collectedRewardDataList)
        collected += entry.quantityList.size();
    EXPECT_EQ(collected, 15u);
    ExpectPayoutAsShown();
}

// A kill on the payout popup before Collect, as it springs in, while its pouches open or once they have: the
// next launch pays what the run won, and the one after that pays nothing more.
TEST_P(FortuneRoomTest, AKillOnThePayoutPopupPaysTheWinningsOnceAtTheNextLaunch) {
    Arrive();
    for (const double onPopup : {0.0, 0.3, 5.0}) {
        SCOPED_TRACE(onPopup);
        Enter({});
        for (int round = 1; round <= 3; ++round)
            WinRound();
        Tap("Foot/Leave");
        Tap("Confirm");
        WaitFor("FortunePayout");
        game.Wait(onPopup);
        int coins = Coins(), gems = Gems();
        // Read from the stored payout and not from the screen, because the pouches may not be open
        // yet.
        for (const Zuvo::Dadova::RewardData& reward : HotCongratulationsPopup::Payout().Find())
            (reward.GetId() == "Gem" ? gems : coins) += reward.Quantity;
        ASSERT_GT(coins + gems, Coins() + Gems());

        Restart();
        WaitForText("The winnings of your last Fortune Room run are in your wallet.");
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);
        EXPECT_FALSE(IsShown("FortunePayout"));
        Restart();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);
        EXPECT_FALSE(ShowsText("are in your wallet"));
        // Each pass uses up the free entry, so the next one needs a new day.
        game.Skip(kDay);
        WaitFor("Fortune/Dot");
    }
}

// Closing the game while a card turns over, after the second pick: the next launch pays what the run had won,
// the card that was turning included, says so, and the launch after that pays nothing more. At the joker the
// winnings were at stake, and a close there ends the run as giving up would, which is said too.
TEST_P(FortuneRoomTest, AKillInTheMiddleOfARunPaysWhatItHadWonOnce) {
    Arrive();
    for (const double afterPick : {0.2, 0.8, 1.4}) {
        SCOPED_TRACE(afterPick);
        Enter({});
        WinRound();
        // Taken before the second pick, so that the check below shows there is something at stake.
        const int coinsBefore = Coins(), gemsBefore = Gems();
        Tap("Slot2/Card");
        game.Wait(afterPick);
        int coins = Coins(), gems = Gems();
        // The card that is still turning is stored already, which is why a kill this early can pay
        // for it.
        for (const Zuvo::Dadova::RewardData& reward : FortuneRoomManager::RunWinnings().Find())
            (reward.GetId() == "Gem" ? gems : coins) += reward.Quantity;
        ASSERT_GT(coins + gems, coinsBefore + gemsBefore);

        Restart();
        WaitForText("The game closed during your Fortune Room run. What it had won is in your wallet.");
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);
        Restart();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);
        EXPECT_FALSE(ShowsText("What it had won"));
        game.Skip(kDay);
        WaitFor("Fortune/Dot");
    }

    // The other ending: round 1 is won, but the joker of round 2 is on screen when the game
    // closes.
    Enter({2});
    WinRound();
    const int coins = Coins(), gems = Gems();
    Tap("Slot1/Card");
    // The kill must come after the joker shows, or the run would count as one to be paid.
    WaitFor("GiveUp");
    Restart();
    WaitForText(
        "The game closed while the joker was showing, so your last Fortune Room run ended without winnings.");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
}

TEST_P(FortuneRoomTest, PaidEntriesClimbTheLadderToItsLimitAndPayDouble) {
    Arrive();
    Enter({1});
    // Uses up the free entry, so that the next ones have to be paid for.
    GiveUpAtOnce();
    Zuvo::Dadova::Wallet().SetRewardValue("Gem", 100);
    for (const char* price : {"10", "20"}) {
        EXPECT_EQ(TextOf("Pay/Price"), price);
        Tap("Offer/Pay");
        GiveUpAtOnce();
    }

    // An entry that is paid for waits, even for another launch.
    Tap("Offer/Pay");
    Restart();
    // Loads the dice again, this time without a joker, for the run that is waiting.
    Enter({});
    Tap("Offer/Enter");
    EXPECT_EQ(Gems(), 30);
    Tap("Slot1/Card");
    WaitForText(" x2");
    // Read while the card still shows it. The label has the single amount, the list the doubled
    // one: 50 in the list reads as "25 x2".
    const std::string shown = TextOf("Slot1/Card/Reward/Quantity");
    WaitUntil([&] { return !Room().collectedRewardList.empty(); }, "the reward to land");
    EXPECT_EQ(shown, std::to_string(Room().collectedRewardList[0].quantityList[0] / 2) + " x2")
        << "the card reads what is paid";
    Tap("Foot/Leave");
    Tap("Confirm");
    Tap("FortunePayout/Stage/Panel/Collect");

    // Enough gems for another entry, so the refusal can only come from the daily limit.
    Zuvo::Dadova::Wallet().SetRewardValue("Gem", 100);
    Tap("Offer/Pay");
    WaitForText("No more entries today");
    EXPECT_EQ(Gems(), 100);

    game.Back();
    game.Skip(kDay);
    WaitFor("Fortune/Dot");
    Enter({1});
    GiveUpAtOnce();
    // A new day brings back the free entry and sets the price to the first step of the ladder.
    EXPECT_EQ(TextOf("Pay/Price"), "10");
}

TEST_P(FortuneRoomTest, EachRunStartsWithFreshMarkersAndItsOwnJackpots) {
    Arrive();
    // Marks round 3 as a jackpot in the first dataset alone. The second run shows no crown there,
    // so it must use other data and must not keep the old markers.
    Room()._hotPlateLevelsSOList[0].levelList[2].isJackpotRound = true;
    // Lists the round numbers that wear a marker. Its look is the label's parent, found by name; a
    // crown may also be the active second child of another look, so a round can be both current
    // and crowned.
    const auto markers = [&](const char* name) {
        std::vector<int> rounds;
        for (const auto& label : game.FindAll("Number")) {
            const engine::Node& look = *label.node->GetParent();
            if (look.GetName() == name || (name == std::string("Crown") && look.GetChild(1).IsActiveSelf()))
                rounds.push_back(std::stoi(label.text));
        }
        return rounds;
    };
    // Round 1 can be won and round 2 cannot, so the run leaves a marker of a finished round
    // behind.
    Enter({2});
    EXPECT_THAT(markers("Crown"), ElementsAre(3, 5));
    WinRound();
    GiveUpAtOnce();
    Tap("Offer/Pay");
    EXPECT_THAT(markers("Crown"), ElementsAre(5));
    EXPECT_THAT(markers("Current"), ElementsAre(1));
    EXPECT_THAT(markers("Done"), ElementsAre());
}

ON_BOTH_VISITS(FortuneRoomTest);

using FortuneDayTest = FortuneRoomTest;

// Over launches with the device's calendar anywhere from two days behind to two days ahead.
TEST_F(FortuneDayTest, TheDeviceCalendarNeitherGivesNorTakesAFreeEntry) {
    constexpr int kLaunches = 50;
    constexpr std::int64_t kHourMillis = 3'600'000;
    GoHome();
    std::map<std::string, int> freeRunsByDay;
    for (int launch = 0; launch < kLaunches; ++launch) {
        // Jumps about between -48 and 48 hours: launches 0, 1, 2 and 3 give -48, -11, 26 and -34.
        // 37 and 97 share no factor, so no error repeats within 50 launches.
        game.GetDevice().clock.errorMillis = ((launch * 37) % 97 - 48) * kHourMillis;
        game.Kill();
        // Seven hours a launch give several launches a day, and 350 hours in all, a little over 14
        // days.
        game.Skip(7 * kHour);
        game.Start();
        WaitForLaunch();
        const std::string day = Zuvo::CustomTimer::GetCurrentTime().value().GetDate().ToString();
        // Adds the day with 0 when it is new, so a day on which no free entry was offered fails
        // below too.
        int& freeRuns = freeRunsByDay[day];
        Enter({1});
        // Either the price or a card comes up, and a card means that the entry was free.
        WaitUntil([&] { return IsTappable("Offer/Pay") || IsTappable("Slot1/Card"); }, "the room");
        if (IsTappable("Slot1/Card")) {
            GiveUpAtOnce();
            ++freeRuns;
        }
    }
    EXPECT_GT(freeRunsByDay.size(), 12u);
    for (const auto& [day, freeRuns] : freeRunsByDay)
        EXPECT_EQ(freeRuns, 1) << day;
}

using FortuneRules = GameTest;

TEST_F(FortuneRules, CardsAreDrawnByWeight) {
    const auto item = [](const char* id, int weight) {
        return ItemData{.itemId = Zuvo::ComponentId::Of(id), .probability = weight};
    };
    HotPlateLevelsSO dataset;
    dataset.levelList = {
        {.itemDataList = {item("rare", 1), item("never", 0), item("common", 99)}, .LevelNumber = 1}};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 20'000; ++i)
        ++drawn[dataset.GetItemDataByLevel(1)->itemId.stringId];
    // Weight 1 of 100 over 20,000 draws makes 200 on average. The margin of 50 is more than three
    // standard deviations, each about 14.
    EXPECT_NEAR(drawn["rare"], 200, 50);
    EXPECT_EQ(drawn["never"], 0);
    EXPECT_THAT(dataset.FindFault(), testing::HasSubstr("round 1")) << "it has no joker";
}

TEST_F(FortuneRules, ACoinPouchRoundsToTheNearestStepAndAHalfGoesDown) {
    // With a step of 50, 125 is halfway between 100 and 150 and goes down, while 126 goes up.
    for (const auto& [value, rounded] : {std::pair{100, 100}, {124, 100}, {125, 100}, {126, 150}})
        EXPECT_EQ(HotCongratulationsPopup::Round(value, 50), rounded);
}

}  // namespace
