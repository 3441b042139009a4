/*
 * Checks drawing by its result: a test builds nodes under root, then takes a small screenshot and
 * compares colours at canvas points, or counts the frames that ask to be drawn.
 */
#include "engine/animation/animator.h"
#include "engine/draw/screenshot.h"
#include "engine/stage_test.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

class DrawingTest : public StageTest {
protected:
    // The colour at a canvas point, in a picture a tenth of the canvas's size.
    std::string ColorAt(Vec2 point) {
        const Bitmap::Pixel pixel = TakeScreenshot(runtime, 108, 192).At(point.x / 10, point.y / 10);
        return Color{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f}.ToHex();
    }
    Image& AddBox(Node& parent, std::uint32_t rgb, float radius = 0) {
        return parent.AddChild("Box").Fill().Add<Image>(Box{.radius = radius, .top = Color::Rgb(rgb)});
    }
};

TEST_F(DrawingTest, LayersOrdersClipsAndFillsDecideWhatShows) {
    // The lower layer puts this behind the rest, despite its higher order.
    AddBox(root, 0x0000ff).GetNode().SetSortingLayer(-1).SetSortingOrder(9);
    Node& window = root.AddChild("Window").Size(600).SetClips(true).SetSortingOrder(1);
    Image& red = AddBox(window, 0xff0000, 40);
    // Filling with -200 makes red reach beyond the window on each side, so (200, 900) is green
    // only because the window clips.
    red.GetNode().Fill(-200);
    Image& green = AddBox(root, 0x00ff00);
    EXPECT_EQ(ColorAt({400, 900}), "#ff0000");
    EXPECT_EQ(ColorAt({200, 900}), "#00ff00");

    green.GetNode().SetAlpha(0);
    // A quarter, clockwise from the top, leaves just the part up and right of the centre red.
    red.SetFillMode(FillMode::Radial).SetFillAmount(0.25f);
    EXPECT_EQ(ColorAt({700, 800}), "#ff0000");
    EXPECT_EQ(ColorAt({700, 1100}), "#0000ff");
}

TEST_F(DrawingTest, AFrameIsRequestedOnlyWhileSomethingChanges) {
    Node& node = AddBox(root, 0xffffff).GetNode();
    node.Add<Animator>()
        .AddDefaultClip({"Fade", 0.5f, [](Node& n, float t) { n.SetAlpha(1 - t / 2); }, 1, "Grow"})
        .AddClip({"Grow", 0.5f, [](Node& n, float t) { n.SetScale(1 + t); }});
    int drawn = 0;
    for (int frame = 0; frame < 200; ++frame) {
        Frames();
        drawn += runtime.TakeDrawRequest();
    }
    // Two half-second clips make one second, about 60 drawn frames out of the 200.
    EXPECT_NEAR(drawn, 60, 2);
    EXPECT_EQ(node.GetAlpha(), 0.5f);
    EXPECT_EQ(node.GetScale().x, 2);
}

TEST_F(DrawingTest, MissingArtIsAnErrorThatNamesIt) {
    root.Add<Image>("icons/nothing");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Missing art: icons/nothing"));
    // Drawing must still get through with the picture missing.
    ColorAt({0, 0});
}

}  // namespace
}  // namespace engine
