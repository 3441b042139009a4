/*
 * Plays the tutorials that point at one control at a time, from a fresh install to the first
 * opened chest, and then tries to break them with back keys and stray taps. Progress lives in
 * stored keys, which the tests write to start part-way and read to see how far a tutorial came.
 * Whether a tutorial runs is asked of the manager in Home's library, which also answers while a
 * match scene is open.
 */
#include <random>

#include "core/constants.h"
#include "core/json/json.h"
#include "core/records/game_play_data.h"
#include "core/wallet/data_manager.h"
#include "inventory/chests/chest_system_manager.h"
#include "scenes/tutorials/tutorial_script.h"
#include "screens/tutorials/tutorial_manager.h"
#include "support/tutorial_test.h"

namespace Zuvo::Dadova {
namespace {

using namespace ChestSystem;

// Long enough for a card of a chest's reveal to land, and for its summary to turn its duplicates.
constexpr double kRevealTap = 3;

class HomeTutorialsTest : public TutorialTest {
protected:
    bool IsRunning() const { return Find<TutorialManager>("Home").isTutorialRunning; }
    int Gems() const { return Wallet().GetRewardValue("Gem"); }

    // A player who has finished the first match and the tutorial that follows it.
    void GoHomeAfterTheFirstPublicMatch() {
        // Both keys must be stored before Home opens. The 2 stands for a finished tutorial: the
        // first test taps two highlights, one on Home and one in TwoFourPlayerView, before the
        // match begins.
        game.Set("RunningTutorialIndexKey", TutorialManager::kFirstPublicMatch);
        game.Set("TutorialStepIndexKeyFirstPublicMatch", 2);
        GoHome();
    }
    // As the way back from a won match announces it.
    void AnnounceANewChest() {
        // The chest has to lie in a slot before the redirect, since the tutorial's first highlight
        // is that slot.
        Find<ChestSystemManager>("Home").AddChestToEmptySlot(ChestType::Common);
        Find<ChestSystemManager>("Home").RedirectToNewchest();
    }
};

TEST_F(HomeTutorialsTest, AFreshInstallLeadsByHighlightsIntoAPublicMatchAndTheFirstChest) {
    Tap("Agree");
    Tap("LanguageView/Stage/Panel/English");
    Tap("LanguageView/Stage/Panel/Ok");
    WaitForScene("TutorialScene");
    const int steps = std::ssize(TutorialScript::Load().steps);
    // The stored step index, not a count of taps, ends the loop. The wait in the increment also
    // runs after the last tap, before the condition is tested again.
    for (WaitForAHighlight(); StoredInt("TutorialStepIndexKeyFirstMatch") < steps; WaitForAHighlight())
        TapTheHighlight();
    WaitForScene(Constants::HOME_SCENE);

    TapTheHighlight();
    WaitFor("TwoFourPlayerView");
    ASSERT_TRUE(IsRunning());
    TapTheHighlight();
    WaitForScene(Constants::FAKEGAMEPLAY_SCENE, 30);
    EXPECT_FALSE(IsRunning());

    // The captures of a whole match, which the quick win below leaves out, reach the first level.
    game.Wait(1);
    Wallet().AddInGameXp(100, std::nullopt);
    WinThePublicMatch();
    Tap("Choices/Home");
    WaitForScene(Constants::HOME_SCENE);
    const int gems = Gems();
    // These are the four steps of the first chest in order, which is why the stored index reads 4
    // afterwards.
    for (const char* highlight : {"ChestSlot", "UnlockingChest", "OpenNow", "ReadyChest"}) {
        WaitForAHighlight();
        ASSERT_TRUE(IsShown(std::string("HomeTutorial/") + highlight));
        const bool isOpenNow = std::string_view(highlight) == "OpenNow";
        if (isOpenNow) {
            EXPECT_EQ(TextOf("OpenNow/Face/Price/Value"), "0");
        }
        TapTheHighlight();
        if (isOpenNow) {
            game.Wait(1);
            EXPECT_EQ(Gems(), gems) << "the first chest is free";
        }
    }
    WaitFor("Cards/Card");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(StoredInt("TutorialStepIndexKeyFirstChest"), 4);
    EXPECT_FALSE(IsShown("LevelPopup")) << "the cards have the screen to themselves";
    // Each tap is given time for a card to land. Ten taps are the limit, so a reveal that never
    // ends fails at the wait below instead of looping on.
    for (int taps = 0; taps < 10 && IsShown("ChestReveal"); ++taps) {
        game.Wait(kRevealTap);
        game.Tap(engine::Vec2{540, 200});
    }
    WaitUntilGone("ChestReveal");
    // The first public match has reached the first level.
    Tap("LevelPopup/Stage/Panel/Claim");
}

TEST_F(HomeTutorialsTest, TheBackKeyEndsATutorialAndChestsCostGemsAgain) {
    GoHomeAfterTheFirstPublicMatch();
    AnnounceANewChest();
    WaitForAHighlight();
    ASSERT_TRUE(IsRunning());
    game.Back();
    WaitUntilGone("HomeTutorial");
    EXPECT_FALSE(IsRunning());

    Tap("Slots/Slot0");
    Tap("Opener/Place");
    WaitFor("ChestInfo");
    // The same button read 0 during the tutorial; once that has been ended by the back key, the
    // normal price is back.
    EXPECT_GT(std::stoi(TextOf("ChestInfo/Stage/Panel/OpenNow/Price")), 0);
    game.Back();
    Restart();
    game.Wait(2);
    EXPECT_FALSE(IsShown("HomeTutorial")) << "a tutorial left part-way is not shown again";
}

// Taps that miss the highlight reach nothing, a back key ends the tutorial and leaves Home as it was, and
// each highlight stands on the screen that its step belongs to.
TEST_F(HomeTutorialsTest, StrayTapsAndBackKeysNeverLeaveTheOverlayWithoutItsControl) {
    // A fixed seed repeats the same taps on every run with the same standard library, so a failing
    // round can be replayed.
    std::mt19937 random(11);
    const auto draw = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
    // Pairs each highlight with the view it belongs to; seeing the first without the second means
    // the overlay has outlived its screen.
    const std::pair<const char*, const char*> screens[] = {{"HomeTutorial/Begin", "TwoFourPlayerView"},
                                                           {"HomeTutorial/OpenNow", "ChestInfo"}};
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        // Even rounds play the first public match, odd rounds the first chest.
        const bool isFirstChest = round % 2;
        game.Kill();
        // Cleared between Kill and Start, so no round inherits progress or chests from the one
        // before.
        for (const char* key : {"TutorialStepIndexKeyFirstPublicMatch", "TutorialStepIndexKeyFirstChest",
                                "SlotData", "ActiveChestData", "RunningTutorialIndexKey"})
            game.Set(key, std::nullopt);
        game.Start();
        if (isFirstChest) {
            GoHomeAfterTheFirstPublicMatch();
            AnnounceANewChest();
        } else {
            game.Set("RunningTutorialIndexKey", TutorialManager::kFirstPublicMatch);
            GoHome();
        }
        WaitForAHighlight();
        for (int taps = 0; taps < 200 && IsRunning(); ++taps) {
            const auto highlight = FindHighlight();
            const Vec2 near = highlight ? highlight->rect.GetCenter() : Vec2{540, 1200};
            // Three taps in four land within 200 of the highlight on either axis, the fourth
            // within 700. The height is held at 150 or more, so a draw that would leave the top of
            // the screen is pulled back.
            const int reach = draw(0, 3) ? 200 : 700;
            game.Wait(draw(0, 3) * 0.2);
            // The back key comes up once in 15 draws in the first four rounds and once in 4 in the
            // last four, so early rounds get further into the tutorial.
            if (draw(0, round < 4 ? 14 : 3) == 0)
                game.Back();
            else
                game.Tap(Vec2{near.x + draw(-reach, reach), std::max(150.f, near.y + draw(-reach, reach))});
            for (const auto& [mark, screen] : screens) {
                if (IsShown(mark)) {
                    EXPECT_TRUE(IsShown(screen)) << mark;
                }
            }
        }
        // Two end states are allowed: still running with a highlight on screen, or ended with no
        // overlay left.
        game.Wait(2);
        if (IsRunning()) {
            EXPECT_TRUE(FindHighlight().has_value()) << "a running tutorial points at its control";
        } else {
            EXPECT_FALSE(IsShown("HomeTutorial"));
        }
    }
}

}  // namespace
}  // namespace Zuvo::Dadova
