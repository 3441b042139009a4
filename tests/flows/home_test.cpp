/*
 * Drives the Home scene as a player would, with drags, taps and the back key, and checks what the
 * screen, the counters and the device's storage then show. The fixture's constructor goes to Home,
 * so a test body starts there. Glides and animations take game time, so most checks follow a wait,
 * and the length of that wait is often part of what is checked. Two tests leave for an offline
 * match and return, because a second visit puts new views on top of managers kept from the first.
 */
#include <regex>

#include "core/shell/scene_handler.h"
#include "core/time/custom_timer.h"
#include "core/wallet/data_manager.h"
#include "engine/core/time.h"
#include "match/turns/game_manager.h"
#include "screens/effects/fx_item_factory.h"
#include "screens/home/bottom_bar.h"
#include "screens/top_bar/top_bar.h"
#include "support/game_test.h"

namespace Zuvo::Dadova {
namespace {

using testing::ElementsAre;

class HomeTest : public GameTest {
protected:
    HomeTest() { GoHome(); }

    // The caption of the one tab that shows its own.
    std::string CurrentTab() {
        // Waits out the page glide. If no caption is shown, at(0) throws and the test fails
        // instead of comparing an empty name.
        game.Wait(1.5);
        return TextsIn("TabBar/Tabs").at(0);
    }
    // A negative distance moves the finger left: -160 drags from x 620 to x 460.
    void Swipe(float distance, double seconds) {
        game.Drag({540 - distance / 2, 560}, {540 + distance / 2, 560}, seconds);
    }
    std::string Coins() { return TextOf("Coins/Amount"); }

    // Leaves Home for an offline match and returns, so the scene is built again and references to
    // its old views die.
    void PlayAndComeBack() {
        Tap("PassAndPlay");
        Tap("OfflinePlaySelectionView/Stage/Panel/Start");
        WaitForScene("OfflineGamePlay");
        game.Back();
        Tap("Choices/Yes");
        WaitForScene("Home");
    }
};

TEST_F(HomeTest, PagesFollowFlicksDragsAndTabs) {
    // Each row starts on the page the row before it left. A quick 160 turns the page but a quick
    // 90 does not; a slow 400 falls back while a slow 700 turns it. Even a quick 900 moves one
    // page only, from Collection to Chests.
    const struct {
        float distance;
        double seconds;
        const char* tab;
    } swipes[] = {{-160, 0.2, "Chests"},     {-90, 0.2, "Chests"},      {-400, 1.5, "Chests"},
                  {-700, 1.5, "Collection"}, {-300, 0.2, "Collection"}, {900, 0.3, "Chests"},
                  {160, 0.2, "Home"}};
    for (const auto& swipe : swipes) {
        Swipe(swipe.distance, swipe.seconds);
        EXPECT_EQ(CurrentTab(), swipe.tab) << swipe.distance << " in " << swipe.seconds << " s";
    }
    EXPECT_NEAR(game.FindAll("Menu/Play").at(0).rect.GetCenter().x, 540, 0.1);

    Tap("Tabs/Events");
    EXPECT_EQ(CurrentTab(), "Events");
    EXPECT_FALSE(IsShown("HomePage"));
    // CurrentTab has already waited out the glide, so tab and selector are at rest when their left
    // edges are compared exactly.
    const Rect tab = game.FindAll("Tabs/Events").at(0).rect;
    EXPECT_EQ(tab.size.x, 405);
    EXPECT_EQ(Find<BottomBar>()._tabSelectorRectTransform->GetWorldRect().min.x, tab.min.x);

    Tap("Tabs/Collection");
    Tap("Tabs/Events");
    EXPECT_EQ(CurrentTab(), "Events") << "the last tap holds, also during a glide";
}

TEST_F(HomeTest, TheBackKeyReturnsToTheHomePageAndAsksBeforeLeaving) {
    Tap("Tabs/Chest");
    game.Wait(1);
    // One press does two things: it turns to the Home page and opens the question that Choices/No
    // answers below.
    game.Back();
    EXPECT_EQ(CurrentTab(), "Home");
    Tap("Choices/No");
    WaitUntilGone("ExitGameView");
    game.Back();
    Tap("Choices/Yes");
    game.Wait(0.1);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(HomeTest, ARewardFliesToItsCounterAndSurvivesAKill) {
    // The wallet is credited before the animation starts and the counter follows later: 2500 at
    // 0.5 s, something between at 1.1 s, 2750 at 2.1 s. The second round runs on a newly built
    // Home and goes from 2750 to 3000.
    for (const int visit : {0, 1}) {
        const int before = 2500 + 250 * visit;
        Wallet().AddRewardValue(kCoin, 250);
        Find<FxItemFactory>().PlayCurrencyCollectAnimation(RewardData::Of(kCoin, 250), {540, 960});
        game.Wait(0.5);
        EXPECT_EQ(Coins(), std::to_string(before));
        game.Wait(0.6);
        EXPECT_THAT(std::stoi(Coins()), testing::AllOf(testing::Gt(before), testing::Lt(before + 250)));
        game.Wait(1);
        EXPECT_EQ(Coins(), std::to_string(before + 250));
        if (visit == 0)
            PlayAndComeBack();
    }
    Restart();
    EXPECT_EQ(Coins(), "3000");
}

TEST_F(HomeTest, ASpendCountsDownAndCallsBackOnceOnRealTime) {
    int calls = 0;
    const auto spend = [&] {
        // The test makes no wallet call of its own; playing the reduction is what brings the
        // counter from 2500 to 2000.
        Find<FxItemFactory>().PlayCurrencyReductionAnimation(RewardData::Of(kCoin, 500), {},
                                                             Find<TopBar>().GetNode(), [&] { ++calls; });
    };
    spend();
    game.Wait(2);
    EXPECT_EQ(Coins(), "2000");
    EXPECT_EQ(calls, 1);
    // Scaled time now stands still, so the second callback arrives only if the animation runs on
    // real time.
    Time::SetScale(0);
    spend();
    game.Wait(0.6);
    EXPECT_EQ(calls, 2);
}

TEST_F(HomeTest, ItemsFlyToTheCollectionTab) {
    int landed = 0;
    Find<FxItemFactory>().PlayRewardCollectionAnimation(RewardData::Of(kGem, 1), Find<TopBar>().GetNode(),
                                                        [&] { ++landed; });
    game.Wait(2);
    EXPECT_EQ(landed, 1);
    // Nothing of the flight may stay behind over the page and swallow its taps.
    EXPECT_TRUE(IsTappable("Menu/Play"));
}

TEST_F(HomeTest, AHiddenTopBarCanBeCalledBack) {
    Find<TopBar>().SetTopBar(false, false, false, true);
    // Comes straight after the hiding call, with no wait between, so the later call has to win
    // over the one just begun.
    Find<TopBar>().SetTopBar(false, true, true, true);
    game.Wait(1);
    EXPECT_THAT(TextsIn("Counters"), ElementsAre("2500", "50"));
    Find<TopBar>().SetTopBar(false, false, false, true);
    game.Wait(1);
    EXPECT_THAT(TextsIn("Counters"), testing::IsEmpty());
    // With false as the last argument the counters must be right at once; the calls that pass true
    // get a second first.
    Find<TopBar>().SetTopBar(true, false, false, false);
    EXPECT_THAT(TextsIn("Counters"), ElementsAre("0/100", "1"));
}

TEST_F(HomeTest, ASecondVisitKeepsTheManagersAndHasNewViews) {
    // Held as Refs because a Ref tests false once its object is destroyed, which is how the old
    // bar is seen to be gone. The manager must still be the very same object.
    const Ref<DataManager> wallet = Wallet();
    const Ref<TopBar> bar = Find<TopBar>();
    PlayAndComeBack();
    EXPECT_EQ(wallet, &Find<DataManager>());
    EXPECT_FALSE(bar);
    EXPECT_THAT(game.GetDevice().audio.playingMusic, ElementsAre("music/home_background"));
    Swipe(-200, 0.2);
    EXPECT_EQ(CurrentTab(), "Chests");
}

TEST_F(HomeTest, ChangingThePlayerCountKeepsTheFirstPlayersColour) {
    Tap("PassAndPlay");
    Tap("Seat1/Color");
    Tap("Picker/Blue");
    Tap("Players/4");
    Tap("Players/2");
    Tap("OfflinePlaySelectionView/Stage/Panel/Start");
    WaitForScene("OfflineGamePlay");
    EXPECT_THAT(Find<GameManager>("Home").selectionData.colorIds, ElementsAre("Blue", "Green"));
}

TEST_F(HomeTest, PassAndPlaySeatsTakeColoursRoundTheTable) {
    Tap("PassAndPlay");
    Tap("Seat1/Color");
    // This tap closes the picker and also puts the focus in the name field, which receives the
    // typed text below.
    Tap("Seat2/Name");
    EXPECT_FALSE(IsShown("Picker")) << "a tap elsewhere closes the picker";
    game.Type("Imani the Magnificent");
    Tap("Teams/TeamUp");
    EXPECT_TRUE(IsShown("Seat4"));
    Tap("Players/3");
    Tap("Seat2/Color");
    Tap("Picker/Red");
    Tap("Rules/Spanish");
    Tap("OfflinePlaySelectionView/Stage/Panel/Start");
    WaitForScene("OfflineGamePlay");

    // The offline match is the current scene by now, so the manager is looked up in Home's library
    // by name.
    const GameManager& match = Find<GameManager>("Home");
    EXPECT_EQ(match.gameData, (GameData{GameMode::Spanish, PlayMode::ThreePlayer}));
    EXPECT_THAT(match.selectionData.colorIds, ElementsAre("Yellow", "Red", "Green"));
    // The list keeps four names although three play, and the typed name is cut to its first 12
    // characters.
    EXPECT_THAT(match.selectionData.userNames,
                ElementsAre("Player 1", "Imani the Ma", "Player 3", "Player 4"));
}

TEST_F(HomeTest, SettingsAreStoredAtOnce) {
    Tap("TopBar/Settings");
    for (const auto& [row, key] : {std::pair{"Music", "Music"}, {"Sound", "SFX"}, {"Chat", "ChatKey"}}) {
        Tap(std::string("Switches/") + row);
        EXPECT_EQ(StoredInt(key, 1), 0) << row;
    }
    // Unlike the three switches above, this one is off at first, so a tap stores 1.
    Tap("Switches/Vibration");
    EXPECT_EQ(StoredInt("Vibrate"), 1);
    EXPECT_THAT(game.GetDevice().audio.playingMusic, testing::IsEmpty());
    Tap("Switches/Music");
    EXPECT_THAT(game.GetDevice().audio.playingMusic, ElementsAre("music/home_background"));

    Tap("Buttons/Support");
    EXPECT_THAT(game.GetDevice().system.openedLinks,
                ElementsAre(testing::MatchesRegex(
                    "mailto:[^?]+\\?subject=Support%20Ticket%20%232703010900[1-9][0-9]{2}")));
}

// Until a server has answered, the device's calendar may say anything, so no page counts down from it and
// nothing that waits on the time comes ready: a free fortune room and a chest that would both be ready, a
// joined event, and a gift track collected to its end, whose countdowns would all read some time.
TEST_F(HomeTest, BeforeServerTimeNoPageShowsACountdownOrAReadyMark) {
    // Shows that the dot does appear once the time is known; otherwise its absence later would say
    // nothing.
    ASSERT_TRUE(IsShown("Fortune/Dot")) << "the free entry waits";
    // The records are written while the game is stopped, so the next launch reads them and a
    // running one can't store over them.
    game.Kill();
    game.Set("CurrentRewardIndex", 6);
    game.Set("ActiveChestData", R"({"activeChestType":3,"chestOpenTime":"03/01/2027 08:00:00"})");
    game.SetNetworkDelay(30'000);
    game.Start();
    GoHome();
    ASSERT_FALSE(CustomTimer::GetCurrentTime().has_value());

    // Matches times such as 5 m, 01h or 12:30. The placeholder --:--:-- has no digits and does not
    // match, and the word boundary lets a text like 3 days through.
    const std::regex countdown(R"(\d+\s?[dhms]\b|\d+:\d\d)");
    // The events page has no tile to show until a server has answered.
    const struct {
        const char* page;
        std::function<void()> open;
        // What stands where the time would be.
        const char* instead;
    } pages[] = {
        {"Home", [] {}, "--:--:--"},
        {"Gifts",
         [&] {
             Tap("Header/Gifts");
             WaitFor("Claim/Watch");
         },
         "Checking the time"},
        {"Chest",
         [&] {
             // Leaves the Gifts page that the entry before opened, so the entries have to run in
             // this order.
             game.Back();
             Tap("Tabs/Chest");
             WaitFor("Opener/Timer");
         },
         "Checking the time"},
        {"Events",
         [&] {
             Tap("Tabs/Events");
             WaitFor("NoEvents");
         },
         nullptr},
    };
    for (const auto& [page, open, instead] : pages) {
        SCOPED_TRACE(page);
        open();
        // A tick of every countdown, within the probe's wait, after which the connection popup covers Home.
        game.Wait(1.1);
        EXPECT_TRUE(!instead || ShowsText(instead)) << instead;
        for (const auto& node : game.GetTree())
            EXPECT_FALSE(std::regex_search(node.text, countdown)) << node.path << " reads " << node.text;
        for (const char* mark : {"Fortune/Dot", "Chest/Holder/Icon/Dot", "Ready/Open"})
            EXPECT_FALSE(IsShown(mark)) << mark;
        EXPECT_FALSE(ShowsText("Tap the chest to speed it up"));
    }
}

TEST_F(HomeTest, AScreenLeftAloneDrawsNothing) {
    for (const char* tab : {"Tabs/Home", "Tabs/Collection"}) {
        Tap(tab);
        game.Wait(15);
        Runtime& runtime = game.GetApp().GetRuntime();
        // Drops the request left over from settling, so the second call answers only for the five
        // idle seconds between.
        runtime.TakeDrawRequest();
        game.Wait(5);
        EXPECT_FALSE(runtime.TakeDrawRequest()) << tab;
    }
}

}  // namespace
}  // namespace Zuvo::Dadova
