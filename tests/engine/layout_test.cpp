/*
 * Builds small node trees and compares the boxes that anchors, stacks, grids and text give them.
 * No frame is stepped between a change and its check, so sizes, positions and texts have to be up
 * to date as soon as they are read. Expected numbers are canvas units, not screen pixels.
 */
#include "engine/ui/layout.h"

#include "engine/stage_test.h"
#include "engine/text/text_block.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using LayoutTest = StageTest;

// Returns x, y, width and height, rounded so that boxes can be compared exactly in spite of float
// error.
std::vector<float> GetBox(const Node& node) {
    const Rect rect = node.GetWorldRect();
    return {std::round(rect.min.x), std::round(rect.min.y), std::round(rect.size.x), std::round(rect.size.y)};
}

using Box = std::vector<float>;

TEST_F(LayoutTest, AnchorsFollowTheCanvasWithinItsLimits) {
    Node& bar = root.AddChild("Bar").Size(kFill, 100).At(Anchor::Bottom);
    Node& page = root.AddChild("Page").Fill({10, 20, 30, 40});
    // The canvas stays 1080 wide here, so the height is 1100 * 1080 / 540 = 2200 and the bar
    // starts at 2100.
    runtime.SetScreenSize({540, 1100});
    EXPECT_EQ(GetBox(bar), (Box{0, 2100, 1080, 100}));
    EXPECT_EQ(GetBox(page), (Box{10, 20, 1040, 2140}));
    // A wide screen does not make the canvas lower than 1920, and the tall one below does not make
    // it higher than 2400, which put the bar at 1820 and 2300.
    runtime.SetScreenSize({1920, 1080});
    EXPECT_EQ(GetBox(bar)[1], 1820);
    runtime.SetScreenSize({300, 3000});
    EXPECT_EQ(GetBox(bar)[1], 2300);
}

TEST_F(LayoutTest, WorldPositionsSurviveTurnedAndZoomedParents) {
    Node& pawn =
        root.AddChild("Board").Size(21).SetZoom(50).SetRotation(90).AddChild("Pawn").SetPosition({2, 0});
    // Two units at zoom 50 are 100, and the quarter turn points the board's x axis down the
    // canvas.
    EXPECT_NEAR(pawn.GetWorldPosition().y, 960 + 100, 0.01);
    pawn.SetWorldPosition({440, 960});
    EXPECT_NEAR(pawn.GetPosition().y, 2, 0.001);
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndClosesUpOverHiddenChildren) {
    Node& row = root.AddChild("Row").Size(1000, kFit).At(Anchor::TopLeft);
    row.Add<Row>(StackStyle{.spacing = 20, .padding = 10});
    Node& fixed = row.AddChild("Fixed").Size(340, 80);
    Node& third = row.AddChild("Third").Size(kFill, 40);
    Node& rest = row.AddChild("Rest").Size(kFill, kFill).Weight(2);
    row.AddChild("Badge").Size(500).Floating();
    // Padding takes 20, two gaps 40 and the fixed child 340, which leaves 600 of 1000 to share by
    // weight: 200 and 400. The floating badge takes no part. The row's inner height is 80, so a
    // child 40 high starts at 10 + 20.
    EXPECT_EQ(GetBox(third), (Box{370, 30, 200, 40}));
    EXPECT_EQ(GetBox(rest), (Box{590, 10, 400, 80}));
    // The hidden child gives up its gap too: 1000 - 20 - 20 = 960, a third of which is 320.
    fixed.SetActive(false);
    EXPECT_EQ(GetBox(third), (Box{10, 10, 320, 40}));
}

TEST_F(LayoutTest, AGridGrowsByRows) {
    Node& grid = root.AddChild("Grid").Size(kFit, kFit).At(Anchor::TopLeft);
    grid.Add<Grid>(GridStyle{.columns = 3, .cell = {100, 50}, .spacing = {10, 10}});
    for (int i = 0; i < 5; ++i)
        grid.AddChild("Cell");
    // Five cells in three columns make two rows: 3 * 100 + 2 * 10 wide and 2 * 50 + 10 high.
    EXPECT_EQ(GetBox(grid), (Box{0, 0, 320, 110}));
    EXPECT_EQ(GetBox(grid.GetChild(4)), (Box{110, 60, 100, 50}));
    EXPECT_EQ(grid.GetChild(4).GetPath(), "Grid/Cell#5");
}

TEST_F(LayoutTest, TextWrapsInAColumnAndShrinksInABox) {
    Node& column = root.AddChild("Column").Size(400, kFit);
    column.Add<Column>();
    Text& text = column.AddChild("Text").Size(kFill, kFit).Add<Text>("One line", TextStyle{.wrap = true});
    const float oneLine = column.GetSize().y;
    // The tags take no room and are absent from GetText.
    text.SetText("A <color=#ff0000>much longer</color> sentence, which needs three lines");
    EXPECT_FLOAT_EQ(column.GetSize().y, 3 * oneLine);
    EXPECT_EQ(text.GetText(), "A much longer sentence, which needs three lines");

    text.GetNode().Size(400, oneLine);
    EXPECT_LT(text.GetFittedFontSize(), text.GetStyle().size);
    EXPECT_LE(text.GetTextRect().size.x, 401);
    // Plain text keeps its tags as characters, while the byte that is not valid UTF-8 is left out.
    text.SetPlainText("<color=#ff0000>\xff");
    EXPECT_EQ(text.GetText(), "<color=#ff0000>");
}

// A last line is never one short word alone: the word before it comes down too, where the two fit.
TEST_F(LayoutTest, AShortLastWordKeepsCompany) {
    const TextStyle style{.size = 40, .wrap = true};
    const auto lastLine = [&](const std::string& text, float width) {
        const TextBlock block(text, false, style);
        const TextBlock::Setting setting = block.Set(width);
        const TextBlock::Line& line = setting.lines.back();
        return std::pair(block.GetPlainText().substr(line.begin, line.end - line.begin),
                         setting.lines.size());
    };
    // Set(0) measures the sentence unwrapped. With 4 units to spare it fits on one line but the
    // extra word does not, so plain wrapping would leave that word alone.
    const float width = TextBlock("Another rival within reach, capture it", false, style).Set(0).size.x + 4;
    EXPECT_EQ(lastLine("Another rival within reach, capture it 4!", width),
              std::pair(std::string("it 4!"), 2ul));
    // A lone word that is long enough stands on its own, and a text of one word is left as it is.
    EXPECT_EQ(lastLine("Another rival within reach, capture it pawns", width).first, "pawns");
    EXPECT_EQ(lastLine("4!", 10), std::pair(std::string("4!"), 1ul));
}

TEST_F(LayoutTest, TermsFollowTheLanguageAtOnce) {
    Text& text = root.AddChild("Text").Add<Text>(Term("Yes"));
    // Takes the request that building the text made, so the one checked below comes from the
    // change of language.
    runtime.TakeDrawRequest();
    Localization::SetLanguage("es");
    EXPECT_EQ(text.GetText(), "Sí");
    EXPECT_TRUE(runtime.TakeDrawRequest());

    text.SetTerm("No such term");
    // The errors have to be taken here, since the fixture fails a test that leaves some behind.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Unknown term: No such term"));
    EXPECT_THROW(Localization::SetLanguage("../data/board"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
