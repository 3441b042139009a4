/*
 * Checks the rules of popups, the toast, the back key, swipes, scene changes and sound in the
 * running game. SetUp brings each test to Home before its body runs. Some steps call a view or
 * manager directly through Find, others tap or press what a player would, and the outcome is read
 * from the nodes on the screen or from the device's audio. Game time moves on with calls such as
 * Step and Wait, so a check sees the moment at which the last of them stopped.
 */
#include "core/audio/sound_manager.h"
#include "core/constants.h"
#include "core/shell/back_handler.h"
#include "core/shell/scene_handler.h"
#include "engine/core/scenes.h"
#include "screens/common/language_selection_view.h"
#include "screens/common/no_ads_popup.h"
#include "screens/common/swipe.h"
#include "screens/common/toast_massage_view.h"
#include "support/game_test.h"

namespace {

using namespace Zuvo;
using namespace Zuvo::Dadova;
using testing::ElementsAre;

class ViewsTest : public GameTest {
protected:
    void SetUp() override { GoHome(); }
};

TEST_F(ViewsTest, TheBackKeyClosesTheViewShownLastAndThenAsksBeforeLeaving) {
    Find<NoAdsPopup>().ShowView();
    Find<LanguageSelectionView>().ShowView();
    // The popup is already open below the language view; showing it again makes it the view shown
    // last, so it is the one to close first.
    Find<NoAdsPopup>().ShowView();
    Find<BackHandler>().SetCanBack(false);
    // This press has to close nothing. If it closed the popup, the press after it would close the
    // language view, which is expected to stay.
    game.Back();
    Find<BackHandler>().SetCanBack(true);
    game.Back();
    WaitUntilGone("NoAdsPopup");
    EXPECT_TRUE(IsShown("LanguageView"));

    Find<NoAdsPopup>().ShowView();
    Find<BackHandler>().CloseAll();
    EXPECT_FALSE(Find<BackHandler>().IsAnyPopupOpen());
    game.Back();
    Tap("ExitGameView/Stage/Panel/Choices/Yes");
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(ViewsTest, APopupSpringsInAndSurvivesBeingShownWhileItHides) {
    Find<NoAdsPopup>().ShowView();
    std::vector<float> widths;
    for (int frame = 0; frame < 30; ++frame) {
        // The first three frames, 0 to 2, must not offer the button to a tap.
        EXPECT_TRUE(frame > 2 || !IsTappable("NoAdsPopup/Stage/Panel/Ok"));
        widths.push_back(game.FindAll("NoAdsPopup/Stage/Panel/Ok").at(0).rect.size.x);
        game.Step();
    }
    // The spring shows in the widths: the first is under 80% of the final one, and the widest
    // exceeds the final one.
    EXPECT_LT(widths.front(), 0.8f * widths.back());
    EXPECT_GT(std::ranges::max(widths), widths.back());

    Find<NoAdsPopup>().HideView();
    game.Step();
    // Shown again one frame into its hiding. The two seconds after it give a leftover hide time to
    // take effect, which would leave the button out of reach.
    Find<NoAdsPopup>().ShowView();
    game.Wait(2);
    Tap("NoAdsPopup/Stage/Panel/Ok");
    WaitUntilGone("NoAdsPopup");
}

TEST_F(ViewsTest, AToastThatReplacesAnotherStaysForItsOwnTime) {
    auto& toast = Find<ToastMassageView>();
    toast.ShowViewWithoutLocalize("first");
    // Ends halfway through the first toast's way out, so the second arrives while the first is
    // still leaving.
    game.Wait(toast.inAnimationTime + toast.waitAfterInAnimation + toast.outAnimationTime / 2);
    toast.ShowViewWithoutLocalize("second");
    game.Wait(toast.waitAfterInAnimation);
    EXPECT_TRUE(ShowsText("second"));
    // Together with the wait before it, this makes up the second toast's whole time: in, stay and
    // out.
    game.Wait(toast.inAnimationTime + toast.outAnimationTime);
    EXPECT_FALSE(ShowsText("second"));
}

TEST_F(ViewsTest, ASwipeNeedsMoreThanTheThresholdAlongOneAxis) {
    auto& detector = Scenes::GetActiveRoot().AddChild("Pad").Fill().Add<SwipeDetector>();
    using enum SwipeDirection;
    // A move of 30 is too short and 31 is enough. With both axes past that, the longer one
    // decides, if only by one as in 200 against 199, and a tie such as 90 and 90 gives None. A
    // negative y is up.
    const std::pair<Vec2, SwipeDirection> cases[] = {{{-31, 0}, Left}, {{30, 0}, None}, {{200, -199}, Right},
                                                     {{90, 90}, None}, {{10, -80}, Up}, {{0, 80}, Down}};
    for (const auto& [move, direction] : cases) {
        game.Drag({500, 900}, Vec2{500, 900} + move, 0);
        EXPECT_EQ(detector.GetSwipeDirection(), direction) << move.x << ", " << move.y;
    }
}

TEST_F(ViewsTest, ASceneChangesBehindTheLoaderWhichLeavesEvenWhenACallbackFails) {
    std::vector<std::string> steps;
    // The reference turns empty once the old Home is destroyed, which is how the note tells the
    // old scene from the new.
    const Ref<BackHandler> old = Find<BackHandler>();
    const auto note = [&] {
        steps.push_back(std::string(old ? "old" : "new") + (IsShown("Loader") ? " covered" : ""));
    };
    // The first callback notes its step before it throws, so the steps also show that the second
    // one still ran. The second may run with or without the loader over it, hence the looser match
    // on "new".
    Find<SceneHandler>().LoadSceneAsync(
        "Home", [&] { note(), throw std::runtime_error("broken"); }, note);
    WaitForScene("Home");
    EXPECT_THAT(steps, ElementsAre("old covered", testing::StartsWith("new")));
    ExpectError("broken");
    EXPECT_TRUE(IsTappable("Menu/Play"));
}

// "No connection" takes the back key while it shows, and ignores it; once the connection is back, the key
// asks before leaving again.
TEST_F(ViewsTest, TheBackKeyOverNoConnectionStaysWithIt) {
    game.SetNetwork(false);
    WaitFor("NoInternetView", 10);
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(IsShown("ExitGameView"));
    EXPECT_TRUE(IsTappable("NoInternetView/Stage/Panel/Retry"));

    game.SetNetwork(true);
    WaitUntilGone("NoInternetView", 10);
    game.Back();
    WaitFor("ExitGameView");
}

TEST_F(ViewsTest, TurningTheMusicBackOnPlaysTheMusicOfTheShowingScreen) {
    const platform::MemoryAudio& audio = game.GetDevice().audio;
    // Expects the music to be on and the settings to be open; leaves the music on and closes the
    // settings with the back key.
    const auto flipTheMusicTwice = [&](const char* music) {
        SCOPED_TRACE(music);
        Tap("Switches/Music");
        EXPECT_THAT(audio.playingMusic, testing::IsEmpty());
        Tap("Switches/Music");
        EXPECT_THAT(audio.playingMusic, ElementsAre(music));
        game.Back();
    };
    Tap("TopBar/Settings");
    flipTheMusicTwice("music/home_background");

    Tap("PassAndPlay");
    Tap("Start");
    WaitForScene(Constants::OFFLINEGAMEPLAY_SCENE);
    Tap("Hud/Menu");
    Tap("MenuPopup/Stage/Panel/Settings");
    flipTheMusicTwice("music/core_game_play");
}

TEST_F(ViewsTest, SoundsFollowTheSwitchesAndHomeBringsItsMusicBack) {
    const platform::MemoryAudio& audio = game.GetDevice().audio;
    PlayAndQuitAMatch();
    EXPECT_THAT(audio.started, testing::Contains("music/core_game_play"));
    EXPECT_THAT(audio.playingMusic, ElementsAre("music/home_background"));

    // Counted up front, because the match has already started sounds. Of the three effects and the
    // music switch that follow, just one may add a start, and none may add an instance.
    const std::size_t started = audio.started.size(), instances = audio.instances.size();
    Sounds().PlaySfx(SFXType::Clicked);
    Sounds().PlaySfx(SFXType::InfoCard);
    game.Set("SFX", 2);
    Sounds().PlaySfx(SFXType::Clicked);
    Sounds().SetMusicOn(false);
    // Switching the music while it is off must not make it play.
    Sounds().SwitchMusic(MusicType::CoreGamePlay);
    EXPECT_EQ(audio.started.size(), started + 1);
    EXPECT_EQ(audio.instances.size(), instances);
    EXPECT_THAT(audio.playingMusic, testing::IsEmpty());

    game.Pause();
    EXPECT_TRUE(audio.isPaused);
}

}  // namespace
