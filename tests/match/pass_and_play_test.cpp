/*
 * Plays pass-and-play matches in the running app and checks what the players see: panels, names,
 * the turn arrow, move buttons, the result and the rules. Each test starts from Home, loads a
 * record whose pawns are placed so that a roll or two brings up the situation it needs, and then
 * compares the scene with the expected outcome. Several tests load more than one match in a row,
 * and each load replaces the table before it. The developer fixture at the end runs the same setup
 * with the developer panels switched on.
 */
#include <gmock/gmock.h>

#include <glm/common.hpp>
#include <set>

#include "core/wallet/data_manager.h"
#include "engine/core/scenes.h"
#include "engine/draw/screenshot.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/dice/dice.h"
#include "match/dice/dice_roller.h"
#include "match/results/game_over_handler.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "match_test.h"
#include "screens/match/base_player_ui.h"
#include "screens/match/player_ui_manager.h"
#include "screens/match/winning_popups.h"
#include "screens/popups/menu_popup.h"

namespace Zuvo::Dadova {
namespace {

using testing::ElementsAre;

class PassAndPlayTest : public MatchTest {
protected:
    using MatchTest::MatchTest;

    void SetUp() override { GoHome(); }

    Vec2 PlaceOf(std::string_view path) { return game.FindAll(path).at(0).rect.GetCenter(); }
    std::vector<bool> SpentDice() const {
        // These marks cover the dice already played, in the order of the dice in the tray.
        const auto& marks = PanelOf(ActiveSeat()).dices;
        return {marks[0]->IsActiveSelf(), marks[1]->IsActiveSelf()};
    }
};

TEST_F(PassAndPlayTest, TheFirstSeatSitsAtTheBottomAndTheOthersByTheirBases) {
    GamePlayData match = SavedMatch({{"Red", {}}, {"Green", {}}, {"Blue", {}}});
    // The seats now run Green, Blue, Red, so Green is first and the names below go to the seats in
    // that order.
    std::ranges::rotate(match.PlayerIds, match.PlayerIds.begin() + 1);
    match.userNames = {"Ann", "<color>Bo", "Cy"};
    Load(match);
    const Vec2 centre = GetCanvasSize() / 2.0f;
    // The signs of the offset from the centre name a quarter of the screen. As y grows downwards,
    // (1, 1) is the lower right.
    const auto corner = [&](std::string_view path) { return Vec2(glm::sign(PlaceOf(path) - centre)); };
    for (const auto& [color, panel, name] :
         {std::tuple("Green", "Panel0", "Ann"), {"Blue", "Panel2", "<color>Bo"}, {"Red", "Panel3", "Cy"}}) {
        // The tag in "<color>Bo" has to appear as typed and not be read as markup.
        EXPECT_EQ(TextOf(std::string(panel) + "/Player/Name"), name);
        EXPECT_EQ(corner(std::string(color) + "/Pawn1"), corner(std::string(panel) + "/Player/Name"));
    }
    EXPECT_EQ(corner("Green/Pawn1"), Vec2(1, 1));
    // A panel's number is its colour's distance from the first seat, going round the board: from
    // Green, Blue is 2 and Red is 3. Distance 1 is Yellow, who is not playing.
    EXPECT_FALSE(IsShown("Panel1"));
}

// Twelve letters, as many as the name field takes, show whole and readable on the screen at every seat, clear
// of its edges.
constexpr float kScreenMargin = 24;
TEST_F(PassAndPlayTest, EveryNameTheFieldTakesShowsWholeAndReadable) {
    const std::vector<std::string> names{"WWWWWWWWWWWW", "CleverFalcon", "Ann", "MMMMMMMMMMMM"};
    for (const std::size_t count : {2u, 4u}) {
        GamePlayData match =
            SavedMatch(count == 2 ? Table{{"Red", {}}, {"Yellow", {}}}
                                  : Table{{"Red", {}}, {"Green", {}}, {"Yellow", {}}, {"Blue", {}}});
        match.userNames = std::vector(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(count));
        Load(match);
        for (const BasePlayer* seat : SeatList().GetSeats()) {
            const Text& name = *PanelOf(*seat).userNameText;
            SCOPED_TRACE(name.GetText());
            EXPECT_THAT(names, testing::Contains(name.GetText()));
            // Long names are shrunk to fit their field, and this is the smallest size they may
            // reach.
            EXPECT_GE(name.GetFittedFontSize(), BasePlayerUI::kSmallestName);
            // The text's rectangle is local to its node, so it is brought into world units before
            // it is held against the canvas edges.
            const engine::Rect letters = name.GetNode().GetWorldTransform().Apply(name.GetTextRect());
            EXPECT_GE(letters.min.x, kScreenMargin);
            EXPECT_LE(letters.GetMax().x, GetCanvasSize().x - kScreenMargin);
        }
    }
}

// In a four-player match two trays face each other across a gap: the arrow must stand over its own.
TEST_F(PassAndPlayTest, TheTurnArrowPointsIntoTheTrayOfTheSeatToRoll) {
    Load(SavedMatch({{"Red", {}}, {"Green", {}}, {"Yellow", {}}, {"Blue", {}}}));
    std::set<std::string> seen;
    std::string color;
    for (int turn = 0; turn < 4; ++turn) {
        // Waiting for a different colour keeps the loop from reading the same seat twice before
        // the turn has passed.
        WaitUntil([&] { return !SeatToRoll().empty() && SeatToRoll() != color; }, "the next seat's roll");
        color = SeatToRoll();
        SCOPED_TRACE(color);
        seen.insert(color);
        const BasePlayerUI& seat = PanelOf(ActiveSeat());
        WaitUntil([&] { return seat.hand->IsActiveInHierarchy(); }, "the turn arrow");
        const Rect arrow = seat.hand->GetChild(0).GetWorldRect();
        const Rect tray = seat.hand->GetParent()->GetWorldRect();
        EXPECT_NEAR(arrow.GetCenter().x, tray.GetCenter().x, 1);
        // The arrow's lower edge has to lie inside the tray, at most 30 units below its top.
        EXPECT_GE(arrow.GetMax().y, tray.min.y);
        EXPECT_LE(arrow.GetMax().y, tray.min.y + 30);
        for (const auto& other : Find<PlayerUIManager>().playerUiList) {
            if (other.Get() == &seat)
                continue;
            EXPECT_FALSE(other->hand->IsActiveInHierarchy());
            // A hidden arrow on the other seats is not enough: the visible one must not reach into
            // their trays either.
            EXPECT_TRUE(other->hand->GetParent()->GetWorldRect().Intersect(arrow).IsEmpty());
        }
        // With all pawns in the base, 1 and 2 make neither a 5 nor a sum of 5, so there is nothing
        // to play and the turn passes on.
        Play("roll 1 2");
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(PassAndPlayTest, TheMenuShowsTheTokensOfTheColoursAtTheTable) {
    const std::vector<std::vector<std::string>> tables{
        {"Green", "Blue"}, {"Red", "Green", "Yellow"}, {"Yellow", "Red"}, {"Red", "Green", "Yellow", "Blue"}};
    for (const std::vector<std::string>& colors : tables) {
        SCOPED_TRACE(testing::PrintToString(colors));
        Table table;
        for (const std::string& color : colors)
            table[color] = {};
        Load(SavedMatch(table));
        Tap("Hud/Menu");
        WaitFor("MenuPopup");
        std::vector<std::string> shown;
        const auto& tokens = Find<MenuPopup>()._tokenList;
        for (std::size_t color = 0; color < tokens.size(); ++color) {
            if (tokens[color]->IsActiveSelf())
                shown.emplace_back(kColorIds[color]);
        }
        std::vector<std::string> expected = colors;
        // The menu lists tokens in the board's colour order, so {"Yellow", "Red"} is expected as
        // Red, Yellow.
        std::ranges::sort(expected, {}, ColorIndex);
        EXPECT_EQ(shown, expected);
        // The popup is closed before the next table is loaded, so that the next round finds a new
        // one.
        game.Back();
        WaitUntilGone("MenuPopup");
    }
}

TEST_F(PassAndPlayTest, TheDieThatWasPlayedIsTheOneCoveredUp) {
    Load(SavedMatch({{"Red", {37, 2, 71, 71}}, {"Yellow", {9}}}));
    Play("roll 3 3; move 1 3");
    // Either die of a doublet would fit; the first is the one covered.
    EXPECT_THAT(SpentDice(), ElementsAre(true, false));
    // The second 3 ends the doublet, which lets Red roll again. Playing the 2 of 4 and 2 then has
    // to cover the second die and leave the first open.
    Play("move 1 3; roll 4 2; move 0 2");
    EXPECT_THAT(SpentDice(), ElementsAre(false, true));
    // Pawn 0 goes from 39 to 43, which is Yellow's 9, so the move both spends the last die and
    // captures. The bonus can be used, for instance by pawn 1 from 8 to 28, and therefore shows in
    // the tray.
    Play("move 0 4");
    EXPECT_THAT(SpentDice(), ElementsAre(true, true));
    WaitFor("Panel0/Tray/Dice/KillBonus", 0.5);
}

TEST_F(PassAndPlayTest, MoveButtonsStayOnScreenAtTheBoardsSides) {
    Load(SavedMatch({{"Red", {12, 46, 71, 71}}, {"Yellow", {}}}));
    Play("roll 2 6");
    for (const char* step : {"tap 0", "tap 1"}) {
        Play(step);
        game.Wait(0.5);
        // Both pawns can use either die, 12 to 14 or 18 and 46 to 48 or 52, so a tap opens a
        // choice instead of moving at once.
        ASSERT_THAT(TextsIn("RedChoice"), testing::IsSupersetOf({"2", "6"}));
        for (const char* button : {"Buttons/Move", "Buttons/Move#2"})
            EXPECT_GE(game.FindAll(button).at(0).rect.size.x, 96);
    }
}

TEST_F(PassAndPlayTest, ImpatientTapsSpendNothingTwice) {
    Load(SavedMatch({{"Red", {1, 20, 71, 71}}, {"Yellow", {}}}));
    const Vec2 dice = PlaceOf("Panel0/Tray/Dice");
    game.Tap(dice);
    // Taken right after the first tap, so any later tap that rolled again would show as a
    // different list.
    const std::vector<int> rolled = InScene<DiceRoller>().totalRollList;
    for (int i = 0; i < 10; ++i) {
        game.Tap(dice);
        // The other seat's dice are tapped too, since they must not answer out of turn.
        game.Tap(SeatList().GetSeats()[1]->GetPlayerUI()->GetDice().GetNode().GetWorldPosition());
    }
    EXPECT_EQ(InScene<DiceRoller>().totalRollList, rolled);
    EXPECT_EQ(std::ranges::count(game.GetDevice().audio.started, "sfx/dice_roll"), 1);

    Load(SavedMatch({{"Red", {1, 20, 71, 71}}, {"Yellow", {}}}));
    Roll(6, 4);
    StartMove(0, 6);
    // The taps land while pawn 0 is still on its way. Its position already reads 1 + 6 = 7, so the
    // move is counted before the pawn comes to rest.
    Play("tap 0; tap 1; tap 0; Red 7 20 71 71");
    WaitForRest();
    // Only the 4 is left: the extra taps neither played it nor brought back the 6.
    Play("offers 0:4 1:4");
}

TEST_F(PassAndPlayTest, TheResultRanksEveryoneAndARematchStartsAfresh) {
    GamePlayData match =
        SavedMatch({{"Red", {70, 71, 71, 71}}, {"Green", {3}}, {"Yellow", {72, 72, 72, 72}}});
    match.userNames = {"Ann", "Bo", "Cy"};
    // Yellow's pawns are loaded as finished, so its place in the ranking has to be loaded with
    // them.
    match.winningRankList = {"Yellow"};
    const int coins = Wallet().GetRewardValue(kCoin);
    Load(match);
    // The 1 takes Red's last pawn from 70 to 71. Only Green is still playing then, so the match
    // ends with Yellow, Red and Green in that order.
    Play("roll 1 2; move 0 1");
    WaitForText("Yellow wins!");
    game.Back();
    game.Wait(1);
    // The last of three is numbered, not crowned.
    EXPECT_THAT(TextsIn("RankedResult/Stage/Panel/Ranking"), ElementsAre("Cy", "Ann", "3", "Bo"));
    // Each row shows its seat's picture, not a blank disc: at 1080 pixels across a unit is a pixel.
    const engine::Bitmap screen = engine::TakeScreenshot(game.GetApp().GetRuntime(), 1080, 1920);
    for (const RankRow& row :
         Find<GameOverHandler>().threePlayerWinningPopup.As<BaseWinningPopup>()->playerImageAndTextList) {
        // The popup has more rows than it may need, and a hidden one has no picture to sample.
        if (!row.node->IsActiveInHierarchy())
            continue;
        const Vec2 middle = row.player.playerImage->GetNode().GetWorldRect().GetCenter();
        const auto pixel = screen.At(static_cast<int>(middle.x), static_cast<int>(middle.y));
        // White is high in all three channels, so one channel below 200 is enough to show that a
        // picture was drawn.
        EXPECT_LT(std::min({pixel.r, pixel.g, pixel.b}), 200) << row.player.playerNameText->GetText();
    }
    // A finished match leaves nothing to resume, and a pass-and-play win pays no coins.
    EXPECT_FALSE(Wallet().GetGamePlayDataPrefs());
    EXPECT_EQ(Wallet().GetRewardValue(kCoin), coins);

    Tap("Rematch");
    WaitForScene(Constants::OFFLINEGAMEPLAY_SCENE);
    // A bare colour checks for four pawns in the base. The names carry over from the match before.
    Play("turn Red; Red; Green; Yellow; says Cy");
}

// The two pawns of a blockade stand almost on each other, so their cell shows its move label once.
TEST_F(PassAndPlayTest, ABlockadeShowsOneLabelForItsCell) {
    Load(SavedMatch({{"Red", {2, 2}}, {"Yellow", {}}}));
    Play("roll 6 3; offers 0:3 0:6 1:3 1:6");
    // Four moves are on offer, two for each pawn, yet a single label stands for them, with the
    // dice in the order rolled.
    EXPECT_THAT(TextsIn("Seats/Red"), ElementsAre("6,3"));
}

TEST_F(PassAndPlayTest, TheRulesOfTheMatchTurnTheirPagesOnASwipe) {
    Load(SavedMatch({{"Red", {}}, {"Yellow", {}}}, GameMode::Spanish));
    EXPECT_FALSE(IsShown("DicePanel"));
    Tap("Menu");
    Tap("Rules");
    WaitUntil([&] { return IsTappable("Turn"); }, "the rules");
    // A drag of 60 units to the right leaves the first page in place; the later one of 500 to the
    // left brings up the next.
    game.Drag({540, 900}, {600, 900});
    EXPECT_TRUE(ShowsText("Leave your base"));
    game.Drag({800, 900}, {300, 900});
    EXPECT_TRUE(ShowsText("Two colours may share a star"));
    EXPECT_FALSE(ShowsText("Leave your base"));
}

class DeveloperTest : public PassAndPlayTest {
protected:
    // The flag is passed on when the game is set up, so the developer panels are there from the
    // start.
    DeveloperTest() : PassAndPlayTest({.isDeveloper = true}) {}
};

TEST_F(DeveloperTest, ThePanelsForceDiceAndSetBalances) {
    Load(SavedMatch({{"Red", {}}, {"Yellow", {}}}));
    for (const auto& [field, value] : {std::pair("Die1", "4"), {"Die2", "1"}}) {
        Tap(field);
        game.Type(value);
    }
    // Taps the tray itself instead of calling Roll, which would hand over its own dice and bypass
    // the forced ones.
    Tap("Panel0/Tray/Dice");
    EXPECT_THAT(InScene<DiceRoller>().totalRollList, ElementsAre(4, 1));

    Tap("Balances");
    Tap("Currency/Gem");
    Tap("BalancePanel/Value");
    game.Type("777");
    Tap("Set");
    EXPECT_EQ(Wallet().GetRewardValue(kGem), 777);
}

}  // namespace
}  // namespace Zuvo::Dadova
