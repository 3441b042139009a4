/*
 * Checks what the game's services report: which callbacks a rewarded ad calls and in what order,
 * and which lines an analytics event sends to each service. The ad tests gather the callbacks as
 * words in a list; the analytics tests read the device's reports, which Take empties, so each
 * check sees only what came since the last one. Both fixtures begin at Home, with the launch
 * behind them.
 */
#include <nlohmann/json.hpp>

#include "core/device.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_handlers.h"
#include "support/game_test.h"

namespace {

using namespace Zuvo::Dadova;
using namespace Zuvo::Dadova::Analytics;
using Plugins::RewardAdPlaceType;
using testing::ElementsAre;

class AdsTest : public GameTest {
protected:
    void SetUp() override { GoHome(); }

    // The callbacks go by position: closed, shown, earned, failed. The list is cleared for each
    // request, so a late callback of an earlier one would show up as an extra word.
    void Request(RewardAdPlaceType place = RewardAdPlaceType::CHEST_TIMER) {
        const auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
        heard.clear();
        Find<Plugins::AdManager>("Loading").ShowRewardAd(
            {place, note("closed"), note("shown"), note("earned"), note("failed")});
    }

    std::vector<std::string> heard;
};

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndEarnsTheReward) {
    Request();
    game.Pause();
    // Time spent paused does not count as watching: after ten such seconds, closing the ad earns
    // nothing, while 5.1 seconds of running time below do.
    game.Wait(10);
    game.Resume();
    Tap("AdCard/Close");
    game.Wait(0.1);
    EXPECT_THAT(heard, ElementsAre("shown", "closed"));

    Request();
    EXPECT_TRUE(IsShown("AdCard")) << "the next ad was loaded in advance";
    game.Wait(5.1);
    Tap("AdCard/Close");
    game.Wait(0.1);
    EXPECT_THAT(heard, ElementsAre("shown", "earned", "closed"));
}

TEST_F(AdsTest, EveryRequestThatShowsNothingFailsExactlyOnce) {
    // A place without a loader fails at once, with no wait for an ad.
    Request(RewardAdPlaceType::StartUp);
    EXPECT_THAT(heard, ElementsAre("failed")) << "no loader";

    game.GetDevice().hasAds = false;
    game.Step();
    Request();
    // With no ad to be had, the request is still waiting at 4.9 seconds and must have failed,
    // once, ten seconds later.
    game.Wait(4.9);
    EXPECT_THAT(heard, ElementsAre());
    game.Wait(10);
    EXPECT_THAT(heard, ElementsAre("failed")) << "nothing loads";

    game.GetDevice().hasAds = true;
    // Now an ad loads but the presenter refuses it, which must also end in a single failure.
    Zuvo::Device().ads.SetPresenter([](const platform::AdViewing&) { return false; });
    Request();
    game.Wait(10);
    EXPECT_THAT(heard, ElementsAre("failed")) << "it loads late, and then cannot be shown";
}

// A player who asks again while the first ask still waits for its ad.
TEST_F(AdsTest, ANewRequestEndsTheEarlierWaitAndEachHearsOnlyItsOwnOutcome) {
    // Like Request, but puts the asker's name before each word and does not clear the list, so the
    // outcomes of two overlapping requests can be told apart.
    const auto request = [this](const std::string& who) {
        const auto note = [this, who](const char* what) {
            return [=, this] { heard.push_back(who + what); };
        };
        Find<Plugins::AdManager>("Loading").ShowRewardAd({RewardAdPlaceType::CHEST_TIMER, note(" closed"),
                                                          note(" shown"), note(" earned"), note(" failed")});
    };
    game.GetDevice().hasAds = false;
    game.Step();
    request("first");
    game.Wait(2);
    request("second");
    game.Wait(10);
    // The first request hears nothing at all, not even a failure, once the second has taken its
    // place.
    EXPECT_THAT(heard, ElementsAre("second failed")) << "nothing loads";

    heard.clear();
    request("third");
    game.Wait(2);
    // The ads return while the third request still waits; the one ad that is shown belongs to the
    // fourth.
    game.GetDevice().hasAds = true;
    request("fourth");
    game.Wait(10);
    Tap("AdCard/Close");
    WaitUntilGone("AdCard");
    // Time enough for a second showing to appear, if the replaced request had left one due.
    game.Wait(10);
    EXPECT_THAT(heard, ElementsAre("fourth shown", "fourth earned", "fourth closed"))
        << "an ad loads meanwhile";
    EXPECT_FALSE(IsShown("AdCard")) << "it is shown once";
}

class AnalyticsTest : public GameTest {
protected:
    void SetUp() override {
        GoHome();
        // Discards the reports of the launch itself.
        Take();
    }

    // The reports since the last call, without their times.
    std::vector<std::string> Take() {
        // Takes the list and leaves an empty one on the device. The ordered JSON type keeps the
        // keys as they were written, so that the dumped line can be compared with literal text
        // once the time is gone.
        std::vector<std::string> reports;
        for (const std::string& line : std::exchange(game.GetDevice().reports, {})) {
            auto report = nlohmann::ordered_json::parse(line);
            report.erase("time");
            reports.push_back(report.dump());
        }
        return reports;
    }

    // Expects exactly three reports, in this order. The first two carry the same body, while
    // design has a form of its own, with an id in place of name and parameters.
    static auto Reaches(const std::string& event, const std::string& design) {
        return ElementsAre(R"({"service":"session","type":"event",)" + event + "}",
                           R"({"service":"events","type":"event",)" + event + "}",
                           R"({"service":"design","type":"design",)" + design + "}");
    }
};

TEST_F(AnalyticsTest, EachFormOfEventReachesAllThreeServices) {
    Find<FortuneRoomAnalyticsHandler>("Loading").FortuneRoomVisited();
    EXPECT_THAT(Take(), Reaches(R"("name":"Fortune_room_visit")", R"("id":"Fortune_room_visit")"));

    auto& match = Find<GamePlayAnalyticsHandler>("Loading");
    // The amount of 4 travels as the text "4" among the parameters, but as the number 4.0 in the
    // design event, whose id joins the name and the place with a colon.
    match.GemSpend(GemSpendLocation::UndoPurchase, 4);
    EXPECT_THAT(Take(),
                Reaches(R"("name":"Gems_Spend","parameters":{"Location":"UndoPurchase","Gem_earned":"4"})",
                        R"("id":"Gems_Spend:UndoPurchase","value":4.0)"));
    // Here the step becomes part of the design id, and no value is sent.
    match.TutorialSkipped(3);
    EXPECT_THAT(
        Take(),
        Reaches(R"("name":"Tutorial_skip","parameters":{"Event_Id":"Tutorial_skip","Tutorial_Step":"3"})",
                R"("id":"Tutorial_skip:3")"));

    auto& analytics = Find<AnalyticsManager>("Loading");
    // A resource event makes one report only, not three.
    analytics.NodeBaseSinkResourceEvent("Gem", 2, ResourceLocation::Undo, "First");
    EXPECT_THAT(
        Take(),
        ElementsAre(testing::HasSubstr(R"("flow":"Sink","currency":"Gem","amount":2.0,"itemType":"Undo")")));
    // The same call that made three reports above must now make none.
    analytics.isEnable = false;
    match.TutorialSkipped(3);
    EXPECT_THAT(Take(), ElementsAre());
}

TEST_F(AnalyticsTest, OnlyTheFirstElevenMatchesAreReportedOneByOne) {
    // Twelve matches, one more than are numbered: all twelve send Game_Complete, but the numbered
    // report ends at Matchno_11 and the stored count stops at 11.
    for (int match = 0; match < 12; ++match)
        Find<GamePlayAnalyticsHandler>("Loading").GameCompleted("2And4", "Classic", "FourPlayer", 100, 2);
    EXPECT_THAT(DesignEvents("Game_Complete"),
                testing::Contains("Game_Complete:Classic:FourPlayer:100:Rank_2").Times(12));
    EXPECT_EQ(DesignEvents("FirstTen").back(),
              "FirstTenMatchesResult:Matchno_11:2And4_FourPlayer:100:Rank_2");
    EXPECT_EQ(StoredInt("CompleteMatchCount"), 11);
}

TEST(AnalyticsBuckets, ChestCountsFallInFives) {
    // The upper bound belongs to its bucket: 5 is still "0-5", and 6 begins "5-10". Zero lies in
    // none of the fives and gets the same name as the counts above 20.
    for (const auto& [count, bucket] :
         {std::pair{0, "20<"}, {1, "0-5"}, {5, "0-5"}, {6, "5-10"}, {20, "15-20"}, {21, "20<"}})
        EXPECT_EQ(SystemAnalyticsHandler::GetCollectionBucketName(count), bucket);
}

}  // namespace
