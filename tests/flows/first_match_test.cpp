#include <fmt/format.h>

#include <map>
#include <random>
#include <set>

#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/image.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/board/cell.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "scenes/tutorials/tutorial_script.h"
#include "screens/match/base_player_ui.h"
#include "screens/match/movement_fx.h"
#include "screens/match/pawn_ui.h"
#include "support/tutorial_test.h"

namespace Zuvo::Dadova {
namespace {

using testing::ElementsAre;

class FirstMatchTest : public TutorialTest {
protected:
    int GetStep() const { return StoredInt("TutorialStepIndexKeyFirstMatch"); }
    void Launch() {
        game.Set("CanShow", 1);
        game.Set("CanShowLanguageSelectionView", 1);
        WaitForLaunch();
    }
    void PlayUpTo(int step) {
        for (WaitForAHighlight(); GetStep() < step; WaitForAHighlight())
            TapTheHighlight();
    }
    // Red's pawns that have left the base, furthest first, then Yellow's.
    static std::vector<int> GetBoard() {
        std::vector<int> board;
        for (const char* color : {"Red", "Yellow"}) {
            const auto start = board.size();
            for (const IPawn* pawn : Pawn::GetAllPawns()) {
                if (pawn->GetColorId().stringId == color && RouteIndexOf(*pawn) >= 0)
                    board.push_back(std::min(RouteIndexOf(*pawn), 71));
            }
            std::sort(board.begin() + start, board.end(), std::greater());
        }
        return board;
    }
    // The same, as a checkpoint of the script lays it.
    static std::vector<int> Listed(const TutorialBoard& board) {
        std::vector<int> listed;
        for (std::vector<int> pawns : {board.mine, board.rival}) {
            std::erase(pawns, -1);
            std::sort(pawns.begin(), pawns.end(), std::greater());
            listed.insert(listed.end(), pawns.begin(), pawns.end());
        }
        return listed;
    }
    // The board that a step leaves is the one that the next checkpoint lays.
    void ExpectBoardAfter(int step) {
        if (step + 1 < std::ssize(steps) && steps[step + 1].board) {
            EXPECT_EQ(GetBoard(), Listed(*steps[step + 1].board)) << "after step " << step;
        }
    }

    const std::vector<TutorialScriptStep> steps = TutorialScript::Load().steps;
};

TEST_F(FirstMatchTest, AKillAtAnyStepResumesAtItsCheckpoint) {
    Launch();
    for (int step = 0, checkpoint = 0; step < std::ssize(steps); ++step) {
        if (steps[step].checkpoint)
            checkpoint = step;
        PlayUpTo(step);
        Restart();
        WaitForAHighlight();
        ASSERT_EQ(game.GetScene(), "TutorialScene");
        EXPECT_EQ(GetStep(), checkpoint);
        // Between the opening and the closing popups, which stand over it.
        EXPECT_EQ(IsTappable("Skip"), checkpoint > 0 && step < std::ssize(steps) - 1);
    }
}

TEST_F(FirstMatchTest, EachCheckpointContinuesFromTheBoardThePlayerSees) {
    Launch();
    PlayUpTo(1);
    for (int step = 1; step < std::ssize(steps) - 1; ++step) {
        // A highlight that is still fading out takes no tap.
        for (int tries = 0; GetStep() == step; ++tries) {
            ASSERT_LT(tries, 50) << "stuck at step " << step;
            TapTheHighlight();
        }
        ASSERT_EQ(GetStep(), step + 1);
        const std::vector<int> before = GetBoard();
        WaitForAHighlight();
        if (steps[step + 1].board) {
            EXPECT_EQ(before, Listed(*steps[step + 1].board)) << "at step " << step + 1;
            EXPECT_EQ(GetBoard(), before) << "at step " << step + 1;
        }
    }
    EXPECT_EQ(GetBoard(), std::vector({71, 16, 63}));
}

// Watches every pawn on the screen frame by frame. A pawn changes its cell only in a frame of a move, and its
// place on the screen only then or for a while after its cell changed, as a move, a capture's way back or a
// fresh board's flight takes it.
class PawnWatch {
public:
    void Look(int step) {
        const bool isMoving = MorvaneFramework::CustomBehaviour::FindObjFromLibrary<MovementFX>()->IsMoving();
        const bool inMove = isMoving || _wasMoving;
        _wasMoving = isMoving;
        _seconds += drive::Driver::kFrameSeconds;
        for (IPawn* pawn : Pawn::GetAllPawns()) {
            const Vec2 place = pawn->GetCustomBehaviour().GetNode().GetWorldPosition();
            const int cell = RouteIndexOf(*pawn);
            const auto [seen, isNew] = _seen.try_emplace(pawn, Seen{place, cell, _seconds});
            if (isNew)
                continue;
            const std::string who = fmt::format("a {} pawn at step {}", pawn->GetColorId().stringId, step);
            if (cell != seen->second.cell) {
                EXPECT_TRUE(inMove) << who << " went from cell " << seen->second.cell << " to " << cell;
                seen->second.since = _seconds;
            } else if (!inMove && _seconds - seen->second.since > kSettleTime) {
                EXPECT_LT(Length(place - seen->second.place), 1.f)
                    << who << " left its place in cell " << cell << " with nothing to move it";
            }
            seen->second.place = place;
            seen->second.cell = cell;
        }
    }

private:
    // Long enough for a captured pawn's way back to its base, and for a board's flight.
    static constexpr double kSettleTime = 5;
    struct Seen {
        Vec2 place;
        int cell;
        double since;
    };
    std::map<const IPawn*, Seen> _seen;
    bool _wasMoving = false;
    double _seconds = 0;
};

// The pawns that show a ring while the coach points at one: those on the cell that takes the tap.
std::set<const Cell*> RingedCells() {
    std::set<const Cell*> cells;
    for (IPawn* pawn : Pawn::GetAllPawns()) {
        if (dynamic_cast<PawnUI&>(pawn->GetPawnUI()).highlighterRing->IsActiveInHierarchy())
            cells.insert(CellOf(*pawn));
    }
    return cells;
}

// Every frame: at most one cell's pawns are ringed, the ring stays on them until the tap, and when the coach
// points it is at them. A move-out after a roll must not ring the whole base for a moment first.
TEST_F(FirstMatchTest, NoPawnStirsButByAMoveAndOnlyThePawnThatAnswersIsRinged) {
    Launch();
    WaitForScene("TutorialScene");
    PawnWatch watch;
    std::set<const Cell*> ringed;
    for (int frames = 0; GetStep() < std::ssize(steps) - 1; ++frames) {
        ASSERT_LT(frames, 60 * 600) << "stuck at step " << GetStep();
        const std::set<const Cell*> now = RingedCells();
        EXPECT_LE(now.size(), 1u) << "at step " << GetStep() << ", frame " << frames;
        if (!now.empty() && !ringed.empty()) {
            EXPECT_EQ(now, ringed) << "the ring moved at step " << GetStep() << ", frame " << frames;
        }
        ringed = now;
        if (const auto highlight = FindHighlight()) {
            if (highlight->node->GetName() == "PawnCatcher") {
                ASSERT_EQ(now.size(), 1u) << "at step " << GetStep();
                const Vec2 pointed = highlight->node->GetWorldPosition();
                EXPECT_LT(Length((*now.begin())->GetNode().GetWorldPosition() - pointed), 1.f)
                    << "at step " << GetStep();
            }
            game.Tap(highlight->rect.GetCenter());
            ringed.clear();
        } else
            game.Step();
        watch.Look(GetStep());
    }
}

TEST_F(FirstMatchTest, StrayTapsBackKeysAndPausesNeverPutTheScriptOutOfStep) {
    Launch();
    WaitForScene("TutorialScene");
    std::mt19937 random(7);
    const auto draw = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
    const Ref<Node> scene = Scenes::GetActiveRoot();
    for (int tries = 0; GetStep() < std::ssize(steps) - 1; ++tries) {
        ASSERT_LT(tries, 20000) << "stuck at step " << GetStep();
        // Mostly around the highlight, where a miss could reach the wrong pawn or button; never on Skip.
        const auto highlight = FindHighlight();
        const Vec2 near = highlight ? highlight->rect.GetCenter() : Vec2{540, 960};
        const int reach = draw(0, 3) ? 150 : 500, step = GetStep();
        game.Tap(Vec2{near.x + draw(-reach, reach), std::max(200.f, near.y + draw(-reach, reach))});
        if (highlight && !FindHighlight())
            ExpectBoardAfter(step);
        if (draw(0, 9) == 0)
            game.Back();
        if (draw(0, 19) == 0) {
            game.Pause();
            game.Skip(10);
            game.Resume();
        }
    }
    EXPECT_TRUE(scene);
}

TEST_F(FirstMatchTest, SkippingTurnsTheTutorialsOffAndTheSettingsReplayIt) {
    Launch();
    PlayUpTo(3);
    Tap("Skip");
    WaitForScene("Home");
    EXPECT_EQ(StoredInt("RunningTutorialIndexKey"), -1);
    Tap("PassAndPlay");
    WaitFor("OfflinePlaySelectionView");
    Restart();
    game.Wait(3);
    ASSERT_EQ(game.GetScene(), "Home");

    Tap("TopBar/Settings");
    Tap("Buttons/Tutorial");
    WaitFor("StartPopup");
    PlayUpTo(std::ssize(steps) - 1);
    Tap("Replay");
    WaitFor("StartPopup");
    EXPECT_EQ(GetStep(), 0);
}

// The replay runs on its own board: a kill, a skip and a finish all leave the saved match alone.
TEST_F(FirstMatchTest, TheReplayLeavesTheSavedPassAndPlayMatchAsItWas) {
    GoHome();
    PlayAndQuitAMatch();
    const std::string saved = StoredText(DataManager::GAMEPLAY_DATA);
    ASSERT_THAT(saved, testing::HasSubstr("Player 1"));
    const auto replay = [&] {
        Tap("TopBar/Settings");
        Tap("Buttons/Tutorial");
        WaitFor("StartPopup");
    };

    replay();
    PlayUpTo(5);
    EXPECT_EQ(StoredText(DataManager::GAMEPLAY_DATA), saved);
    Restart();
    WaitForScene("Home");
    EXPECT_EQ(StoredText(DataManager::GAMEPLAY_DATA), saved);

    replay();
    PlayUpTo(2);
    Tap("Skip");
    WaitForScene("Home");
    EXPECT_EQ(StoredText(DataManager::GAMEPLAY_DATA), saved);

    replay();
    PlayUpTo(std::ssize(steps) - 1);
    TapTheHighlight();
    WaitForScene("Home");
    EXPECT_EQ(StoredText(DataManager::GAMEPLAY_DATA), saved);
    Tap("PassAndPlay");
    Tap("Choices/Yes");
    WaitForScene("OfflineGamePlay");
    EXPECT_TRUE(ShowsText("Player 1"));
    EXPECT_FALSE(ShowsText("Rival"));
}

// The player's own seat wears the avatar that Home and every later match show.
TEST_F(FirstMatchTest, ThePlayersSeatShowsTheirOwnAvatar) {
    Launch();
    WaitForScene("TutorialScene");
    WaitForAHighlight();
    const auto& profile = InHome<PlayerProfile::PlayerProfileManager>();
    const Sprite own = profile.profileDataSO.GetAvatarOrDefault(profile.playerData.avatarId).GetItemSprite();
    const auto* seat = SeatList().GetPlayerById("Red");
    ASSERT_TRUE(seat);
    EXPECT_EQ(dynamic_cast<const PlayerUI&>(*seat->GetPlayerUI()).profilePic->GetSprite(), own);
}

TEST_F(FirstMatchTest, TheRemoteSwitchKeepsItFromStarting) {
    game.GetWorld().configOverrides["tutorial"] = R"({"isTutorialActive": false})";
    Launch();
    game.Wait(5);
    EXPECT_EQ(game.GetScene(), "Home");
    EXPECT_TRUE(IsTappable("Menu/Play"));
}

}  // namespace
}  // namespace Zuvo::Dadova
