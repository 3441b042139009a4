#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "engine/draw/screenshot.h"
#include "match/board/board.h"
#include "match/board/board_layout.h"
#include "match_test.h"

namespace Zuvo::Dadova {
namespace {

using engine::Bitmap;

// At this size a canvas unit is a pixel.
constexpr int kWidth = 1080, kHeight = 1920;

class BoardLookTest : public MatchTest {
protected:
    void SetUp() override { GoHome(); }

    // The board as the player whose seat is `first` sees it, turned back to Red's side.
    Bitmap LookFrom(const char* first, const char* opposite) {
        GamePlayData match = SavedMatch({{first, {}}, {opposite, {}}});
        match.PlayerIds = {first, opposite};
        Load(match);
        WaitForRest();
        game.Wait(1);
        const Bitmap screen = engine::TakeScreenshot(game.GetApp().GetRuntime(), kWidth, kHeight);
        const engine::Rect rect = Find<Board>().GetNode().GetWorldRect();
        // Snapped to whole pixels as the painter snaps it.
        const int side = static_cast<int>(std::lround(rect.size.x)),
                  left = static_cast<int>(std::lround(rect.min.x)),
                  top = static_cast<int>(std::lround(rect.min.y));
        const int turns = static_cast<int>(std::lround(Find<Board>().GetNode().GetRotation() / 90)) & 3;
        Bitmap board(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Where the board's unturned point (x, y) shows after `turns` quarter turns clockwise.
                int u = x, v = y;
                for (int turn = 0; turn < turns; ++turn)
                    std::tie(u, v) = std::pair(side - 1 - v, u);
                board.At(x, y) = screen.At(left + u, top + v);
            }
        }
        return board;
    }
};

// Across the arms, where no pawn stands in a match that has just begun, every line of cells and of the frame
// lies where the unturned board has it.
TEST_F(BoardLookTest, EveryTurnDrawsTheArmsAsCleanlyAsTheUnturnedBoard) {
    const Bitmap red = LookFrom("Red", "Yellow");
    const int side = red.width;
    // Inside the arms by a quarter of a cell, clear of the glow around the base of the seat to play.
    const int armFrom = side * 29 / 84, armTo = side * 55 / 84;
    for (const auto& [first, opposite] : {std::pair("Green", "Blue"), {"Yellow", "Red"}, {"Blue", "Green"}}) {
        const Bitmap turned = LookFrom(first, opposite);
        ASSERT_EQ(turned.width, side);
        int worst = 0, worstRow = -1, differing = 0;
        for (int along = 0; along < side; ++along) {
            for (int across = armFrom; across < armTo; ++across) {
                // Each band is a row of pixels along a seam of the old tiling: across the board, then down
                // it.
                for (const auto& [x, y] : {std::pair(along, across), {across, along}}) {
                    const auto& a = red.At(x, y);
                    const auto& b = turned.At(x, y);
                    const int gap = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                    differing += gap > 24;
                    if (gap > worst)
                        std::tie(worst, worstRow) = std::pair(gap, y);
                }
            }
        }
        EXPECT_EQ(differing, 0) << first << " at the bottom: the worst pixel differs by " << worst
                                << " on row " << worstRow << ", " << differing << " pixels differ";
    }
}

}  // namespace
}  // namespace Zuvo::Dadova
