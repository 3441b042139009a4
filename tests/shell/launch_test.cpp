/*
 * Starts the game under many conditions and checks what the player meets between the splash and
 * Home: terms, language, update popups, slow or failing services and a full disk. A test first
 * arranges the stored keys, the world or the device, then lets the launch run and reads the
 * screen, the store or the reports. What is stored outlives Kill and Restart, and several tests
 * rely on that to tell a first launch from a later one.
 */
#include "core/shell/loading_percentage.h"
#include "core/time/custom_timer.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/text.h"
#include "screens/common/language_selection_view.h"
#include "services/config/base_config.h"
#include "support/game_test.h"

namespace {

using namespace Zuvo;
using namespace Zuvo::Dadova;
using testing::ElementsAre;
using testing::HasSubstr;

// Both records name 20 as the latest version; the minimum alone, 19 here and 20 in the next,
// decides whether the player may choose Later.
constexpr const char* kOptionalUpdate =
    R"({"isEnable":true,"isCustomTimeActive":true,"latestVersion":20,"minimumRequiredVersion":19})";
constexpr const char* kForcedUpdate =
    R"({"isEnable":true,"isCustomTimeActive":true,"latestVersion":20,"minimumRequiredVersion":20})";

class LaunchTest : public GameTest {
protected:
    // Puts the record on the server before restarting, so that the new run fetches it. The player
    // is seeded as a returning one, to keep the first-run questions out of the way.
    void LaunchWithUpdateRecord(const char* text) {
        SeedReturningPlayer();
        game.GetWorld().configOverrides["applicationupdate"] = text;
        game.Kill();
        game.Start();
    }

    // Measures by the world's clock, not by real time, so the limits do not depend on how fast the
    // test runs.
    double SecondsToHome() {
        const std::int64_t start = game.GetWorld().GetElapsedMillis();
        GoHome();
        return static_cast<double>(game.GetWorld().GetElapsedMillis() - start) / 1000;
    }
};

TEST_F(LaunchTest, TheFirstRunAsksForTermsAndLanguageAndTheSecondDoesNot) {
    game.Set("RunningTutorialIndexKey", -1);
    Tap("Links/Privacy");
    EXPECT_THAT(game.GetDevice().system.openedLinks, ElementsAre(HasSubstr("/privacy")));
    game.Back();
    game.Wait(5);
    Tap("Agree");
    Tap("LanguageView/Stage/Panel/Spanish");
    EXPECT_TRUE(ShowsText("Language")) << "nothing changes until OK";
    Tap("LanguageView/Stage/Panel/Ok");

    std::vector<int> progress;
    auto& bar = Find<LoadingPercentage>("Loading");
    // Each check also records a reading, so the list holds the whole course of the bar up to 100.
    // Equal neighbours pass the test below; a step backwards does not.
    WaitUntil([&] { return progress.emplace_back(bar.GetProgress()) == 100; }, "a full bar");
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    WaitForLaunch();
    EXPECT_EQ(TextOf("Menu/Play"), "JUGAR");

    Restart();
    EXPECT_EQ(TextOf("Menu/Play"), "JUGAR");
    // Counted over both launches: the id is made once and kept, while the start is reported each
    // time.
    EXPECT_THAT(DesignEvents(""), testing::Contains("User_id_generated").Times(1));
    EXPECT_THAT(DesignEvents(""), testing::Contains("Dadova_init").Times(2));
    EXPECT_THAT(StoredText("flurry_user_id"), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(LaunchTest, SpanishChangesEveryVisibleText) {
    // Reads each screen in English, switches to Spanish and looks at the same labels again:
    // node.text is the copy taken before the switch, GetText the text after it. A text that did
    // not change must match mayStay, as "2h 30m" does, or be a term of a single word, which both
    // languages may share.
    GoHome();
    // Figures, countdowns and names.
    const auto mayStay =
        testing::MatchesRegex("[^a-zA-Z]*|([0-9]+[dhms] ?)+|DADOVA|VS|[A-Z][a-z]+[A-Z][a-z]+");
    const auto expectTranslated = [&] {
        game.Wait(1);
        Localization::SetLanguage("en");
        const std::vector<VisibleNode> english = game.GetTree();
        Localization::SetLanguage("es");
        for (const VisibleNode& node : english) {
            const Ref<Text> label = node.node->Get<Text>();
            const bool isSharedWord =
                label && label->GetCaption().isTerm && node.text.find(' ') == std::string::npos;
            if (label && label->GetText() == node.text && !isSharedWord) {
                EXPECT_THAT(node.text, mayStay) << node.path;
            }
        }
    };
    // Home comes last because the buttons below are tapped from there.
    for (const char* tab : {"Tabs/Events", "Tabs/Chest", "Tabs/Collection", "Tabs/Home"}) {
        Tap(tab);
        expectTranslated();
    }
    for (const char* button : {"Header/Fortune", "Header/Gifts", "Header/Profile", "TopBar/Settings",
                               "Menu/Play", "Modes/TeamUp", "Modes/Friends"}) {
        Tap(button);
        expectTranslated();
        game.Back();
    }
}

TEST_F(LaunchTest, TheBackKeyLeavesTheLanguageAsItWasAndLoadingGoesOn) {
    game.Set("RunningTutorialIndexKey", -1);
    Tap("Agree");
    Tap("LanguageView/Stage/Panel/Spanish");
    // Spanish was picked but never confirmed with Ok, so the back key drops it and the menu stays
    // English.
    game.Back();
    WaitForLaunch();
    EXPECT_EQ(TextOf("Menu/Play"), "PLAY");
}

TEST_F(LaunchTest, AFirstLaunchSpeaksTheSystemsLanguageWhereTheGameHasIt) {
    const struct {
        const char* system;
        const char* agree;
        // A language that the game lacks, or none at all, falls back to English, in the text and
        // in the ticked button alike.
        const char* ticked;
    } cases[] = {{"es", "Acepto", "es"}, {"fr", "I agree", "en"}, {"", "I agree", "en"}};
    for (const auto& [system, agree, ticked] : cases) {
        SCOPED_TRACE(system);
        game.Kill();
        // Both keys outlive the kill. Unless they are cleared, the second case would start as a
        // later launch and ask neither question.
        game.Set("CanShow", std::nullopt);
        game.Set("CanShowLanguageSelectionView", std::nullopt);
        game.GetDevice().system.language = system;
        game.Start();
        WaitForText(agree);
        Tap("Agree");
        WaitFor("LanguageView/Stage/Panel/Ok");
        for (const Ref<LanguageButtonView>& button : Find<LanguageSelectionView>().languageButtonsView) {
            // Checked for every button, so a second tick fails as surely as a missing one.
            EXPECT_EQ(button->selectedObject->IsActiveInHierarchy(), button->setLanguage->_Language == ticked)
                << button->setLanguage->_Language;
        }
    }
}

TEST_F(LaunchTest, APickedLanguageStandsOverTheSystems) {
    game.Set("RunningTutorialIndexKey", -1);
    game.GetDevice().system.language = "es";
    Tap("Agree");
    Tap("LanguageView/Stage/Panel/English");
    Tap("LanguageView/Stage/Panel/Ok");
    WaitForLaunch();
    EXPECT_EQ(TextOf("Menu/Play"), "PLAY");
    // The system still says Spanish at this start, so only the stored pick can keep the menu in
    // English.
    Restart();
    EXPECT_EQ(TextOf("Menu/Play"), "PLAY");
}

TEST_F(LaunchTest, HomeIsReachedWhateverTheServerDoes) {
    EXPECT_LT(SecondsToHome(), 1.5);
    EXPECT_EQ(CustomTimer::GetCurrentTime().value().Format("%F %R"), "2027-03-01 09:00");

    game.GetWorld().isServerUp = false;
    // Each condition gets another device, so nothing stored under the one before can help.
    game.SelectDevice(2);
    EXPECT_LT(SecondsToHome(), 1.5);
    // Home is reached without the server, but the time stays unknown: it is left empty, not
    // guessed.
    EXPECT_FALSE(CustomTimer::GetCurrentTime());

    // A server that never answers: three seconds for the services, and two tries for the time.
    game.GetWorld().isServerUp = true;
    game.SelectDevice(3);
    game.SetNetworkDelay(60'000);
    EXPECT_LT(SecondsToHome(), 11);

    game.SelectDevice(4);
    game.GetDevice().serviceStatus = platform::DependencyStatus::UnavailableOther;
    // Broken services cost a wait of about four seconds and an error, but do not stop the launch.
    EXPECT_NEAR(SecondsToHome(), 4, 0.5);
    ExpectError("Could not resolve all Firebase dependencies: UnavailableOther");
}

TEST_F(LaunchTest, AnOptionalUpdateCanBePutOff) {
    LaunchWithUpdateRecord(kOptionalUpdate);
    // Opening the link is no answer to the question: ten seconds later the game is still at
    // Loading, and only Later lets it go on.
    Tap("Optional/Choices/Update");
    game.Wait(10);
    EXPECT_THAT(game.GetDevice().system.openedLinks, ElementsAre(HasSubstr("/get")));
    EXPECT_EQ(game.GetScene(), "Loading");
    Tap("Later");
    WaitForLaunch();

    // The stored record is put off by the back key, and the server's late answer does not ask again.
    game.SetNetworkDelay(4500);
    // With answers delayed by 4.5 seconds, a popup within 4 can only come from the record stored
    // by the launch above. The ten seconds at Home then give the late answer time to arrive.
    LaunchWithUpdateRecord(kOptionalUpdate);
    WaitFor("Later", 4);
    game.Back();
    WaitForLaunch();
    game.Wait(10);
    EXPECT_FALSE(IsShown("UpdatePopup"));

    game.SetNetworkDelay(0);
    // A disabled record asks nothing, even with its minimum at 25.
    LaunchWithUpdateRecord(R"({"isEnable":false,"latestVersion":25,"minimumRequiredVersion":25})");
    WaitForLaunch();
}

TEST_F(LaunchTest, AForcedUpdateHoldsEvenOfflineOrAfterABadText) {
    // The update must withstand the back key and ten more seconds, with no way to put it off.
    const auto expectHeld = [&] {
        WaitFor("Forced/Choices/Update");
        game.Back();
        game.Wait(10);
        EXPECT_TRUE(IsTappable("Forced/Choices/Update"));
        EXPECT_FALSE(IsShown("Later"));
        EXPECT_EQ(game.GetScene(), "Loading");
    };
    LaunchWithUpdateRecord(kForcedUpdate);
    expectHeld();
    // The order matters: the first launch stored the forced record, and neither this unreadable
    // text nor the offline start below may replace or lift it.
    LaunchWithUpdateRecord("<html>Bad gateway");
    expectHeld();
    EXPECT_EQ(StoredText("ApplicationUpdateConfig"), kForcedUpdate);
    game.SetNetwork(false);
    LaunchWithUpdateRecord("");
    expectHeld();
}

TEST_F(LaunchTest, RemoteKeysFollowTheConfigType) {
    game.Step();
    const auto& record = Find<BaseConfig>("Loading");
    EXPECT_EQ(record.GetRemoteId(ConfigType::QA), "qa_ApplicationUpdate");
    EXPECT_EQ(record.GetRemoteId(ConfigType::Live), "applicationupdate");
    // None has no key of its own, and asking for one throws.
    EXPECT_THROW(record.GetRemoteId(ConfigType::None), std::logic_error);
}

TEST_F(LaunchTest, AFullDiskIsReportedAndNothingIsLostOnceThereIsRoom) {
    GoHome();
    game.GetDevice().storage.isFull = true;
    Wallet().SetRewardValue("Coin", 777);
    WaitForText("can't be saved");
    ExpectError("the disk is full");
    game.GetDevice().storage.isFull = false;
    // Nothing changes the wallet again, so the save that failed must be tried anew within this
    // wait. The restart then proves that the coins came from the disk.
    game.Wait(1.1);
    Restart();
    EXPECT_EQ(Wallet().GetRewardValue("Coin"), 777);
}

}  // namespace
