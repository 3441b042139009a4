#include <SDL.h>

#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <memory>

#include "engine/draw/convex_fill.h"
#include "engine/draw/painter.h"
#include "engine/stage_test.h"
#include "engine/text/fonts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kRed = Color::Rgb(0xff0000), kBlue = Color::Rgb(0x0000ff);
// What the painter shows where the canvas does not reach.
constexpr const char* kLetterbox = "#100830";

// One painter drawing frame after frame onto the same pixels, as a window's does, so that what it keeps
// from one frame to the next shows.
class FrameTest : public StageTest {
protected:
    FrameTest() { root.Size(1080, 1920); }

    // As the window does, with the time between frames.
    void Draw() {
        runtime.Step(1.0 / 60);
        painter.DrawFrame(root, {surface->w, surface->h});
        SDL_RenderFlush(renderer.get());
        painter.PaintStillGround();
    }
    // How many pixels differ from those of the same tree drawn by a painter of its own.
    int CountPixelsUnlikeAFreshDrawing() const {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> fresh{
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, surface->format->format),
            SDL_FreeSurface};
        {
            const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> drawing{
                SDL_CreateSoftwareRenderer(fresh.get()), SDL_DestroyRenderer};
            Painter(drawing.get()).DrawFrame(root, {fresh->w, fresh->h});
            SDL_RenderFlush(drawing.get());
        }
        int unlike = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                              y * surface->pitch);
            const auto* freshRow =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(fresh->pixels) + y * fresh->pitch);
            for (int x = 0; x < surface->w; ++x)
                unlike += (row[x] & 0xffffff) != (freshRow[x] & 0xffffff) ? 1 : 0;
        }
        return unlike;
    }
    // At a canvas point.
    std::string ColorAt(Vec2 point) const {
        const Vec2 pixel = Viewport(root.GetSize(), {surface->w, surface->h}).origin + point / 10.f;
        Uint8 r = 0, g = 0, b = 0;
        const auto* row =
            static_cast<const Uint8*>(surface->pixels) + static_cast<int>(pixel.y) * surface->pitch;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[static_cast<int>(pixel.x)], surface->format, &r, &g,
                   &b);
        return Color{r / 255.f, g / 255.f, b / 255.f}.ToHex();
    }
    Image& AddGround(Color color) {
        return root.AddChild("Ground").Fill().SetCached(true).Add<Image>(Box{.top = color});
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
    Painter painter{renderer.get()};
};

TEST_F(FrameTest, ACachedNodeShowsEachChangeOfItsGraphics) {
    Image& ground = AddGround(kRed);
    Image& pattern = ground.GetNode().Add<Image>(Box{.top = kBlue});
    pattern.SetFillAmount(0.5f);
    Draw();
    EXPECT_EQ(ColorAt({200, 900}), "#0000ff");
    EXPECT_EQ(ColorAt({900, 900}), "#ff0000");

    pattern.SetFillAmount(1);
    Draw();
    EXPECT_EQ(ColorAt({900, 900}), "#0000ff");
    ground.GetNode().SetActive(false);
    root.AddChild("Other").Fill().SetCached(true).Add<Image>(Box{.top = Color::Rgb(0x00ff00)});
    Draw();
    EXPECT_EQ(ColorAt({900, 900}), "#00ff00");
}

// The clear is left out only under a background that covers every pixel opaquely.
TEST_F(FrameTest, WhatAFrameLeavesUncoveredIsClearedAfterAFullOne) {
    const struct {
        const char* change;
        void (*make)(Image& ground);
    } cases[] = {
        {"hidden", [](Image& ground) { ground.GetNode().SetActive(false); }},
        {"faded", [](Image& ground) { ground.GetNode().SetAlpha(0.02f); }},
        {"see-through", [](Image& ground) { ground.SetColor(kWhite.WithAlpha(0.02f)); }},
        {"smaller",
         [](Image& ground) {
             ground.GetNode().Fill({0, 0, 0, 600});
         }},
    };
    for (const auto& [change, make] : cases) {
        SCOPED_TRACE(change);
        root.DestroyChildren();
        Image& ground = AddGround(kRed);
        Draw();
        ASSERT_EQ(ColorAt({10, 1910}), "#ff0000");
        make(ground);
        Draw();
        EXPECT_NE(ColorAt({10, 1910}), "#ff0000");
    }
}

TEST_F(FrameTest, TheLetterboxIsClearedBesideAFullScreenBackground) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 192, 192, 32, SDL_PIXELFORMAT_RGB888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    Painter wide(renderer.get());
    AddGround(kRed);
    for (int frame = 0; frame < 2; ++frame) {
        runtime.Step(1.0 / 60);
        wide.DrawFrame(root, {surface->w, surface->h});
        SDL_RenderFlush(renderer.get());
    }
    EXPECT_EQ(ColorAt({540, 960}), "#ff0000");
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[0], surface->format, &r, &g, &b);
    EXPECT_EQ((Color{r / 255.f, g / 255.f, b / 255.f}.ToHex()), kLetterbox);
}

// Opaque pictures are copied rather than blended: what is not opaque must still let the ground show.
TEST_F(FrameTest, OnlyWhollyOpaquePicturesHideWhatLiesBeneath) {
    AddGround(kBlue);
    Node& card = root.AddChild("Card").Size(800);
    Image& image = card.Add<Image>(Box{.radius = 400, .top = kRed});
    Draw();
    EXPECT_EQ(ColorAt({540, 960}), "#ff0000");
    EXPECT_EQ(ColorAt({150, 570}), "#0000ff");  // beyond the round corner

    image.SetSprite(Box{.radius = 10, .top = kRed}).SetColor(kWhite.WithAlpha(0.5f));
    Draw();
    EXPECT_NE(ColorAt({540, 960}), "#ff0000");
    EXPECT_NE(ColorAt({540, 960}), "#0000ff");
}

// What has been drawn the same way for a while, from the back, comes from one picture of it. That must show
// just what drawing it afresh shows, and give way to each change in it in the very frame of the change.
TEST_F(FrameTest, TheStillGroundLooksAsDrawnAfreshAndGivesWayToEachChange) {
    AddGround(kBlue);
    Node& board = root.AddChild("Board").Size(800);
    Image& boardImage = board.Add<Image>(Box{.radius = 90, .top = kRed, .shadow = 12});
    Node& piece = board.AddChild("Piece").Size(300);
    Image& pieceImage = piece.Add<Image>(Box{.radius = kRound, .top = kWhite.WithAlpha(0.6f)});
    Text& label = root.AddChild("Label").Size(600, 120).Add<Text>("12", TextStyle{.size = 90});
    // Moves in every frame, so it is always drawn over the picture.
    Node& spinner = root.AddChild("Spinner").Size(100).SetPosition({0, 1500});
    spinner.Add<Image>(Box{.radius = 20, .top = kWhite.WithAlpha(0.5f)});

    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"none", [] {}},
        {"recoloured", [&] { pieceImage.SetColor(Color::Rgb(0x00ff00)); }},
        {"moved",
         [&] {
             piece.SetPosition({120, 40});
         }},
        {"new text", [&] { label.SetNumber(345); }},
        {"hidden", [&] { piece.SetActive(false); }},
        {"shown again", [&] { piece.SetActive(true); }},
        {"faded", [&] { board.SetAlpha(0.5f); }},
        {"reshaped", [&] { boardImage.SetSprite(Box{.radius = 10, .top = kRed}); }},
        {"a node added on top", [&] { board.AddChild("Badge").Size(100).Add<Image>(Box{.top = kWhite}); }},
    };
    for (const auto& [change, make] : cases) {
        SCOPED_TRACE(change);
        for (int frame = 0; frame < 40; ++frame) {
            spinner.SetPosition({static_cast<float>(frame * 10), 1500});
            Draw();
        }
        ASSERT_GE(painter.GetStillGroundLength(), 3u);
        EXPECT_EQ(CountPixelsUnlikeAFreshDrawing(), 0);
        make();
        Draw();
        EXPECT_EQ(CountPixelsUnlikeAFreshDrawing(), 0);
    }
}

TEST_F(FrameTest, APreloadedSceneMakesNothingNewWhenItsHiddenPartsShow) {
    AddGround(kBlue);
    Node& popup = root.AddChild("Popup").Size(600).SetActive(false);
    popup.Add<Image>(Box{.radius = 60, .top = kRed, .shadow = 8});
    // At a size that no other test uses, so that its glyphs are new.
    Text& counter = popup.AddChild("Counter").Size(300, 80).Add<Text>("7", TextStyle{.size = 73});
    painter.Preload(root, {surface->w, surface->h});
    Draw();
    EXPECT_EQ(ColorAt({540, 960}), "#0000ff");

    const std::uint64_t made = painter.GetTexturesMade();
    popup.SetActive(true);
    Draw();
    EXPECT_EQ(ColorAt({300, 700}), "#ff0000");
    EXPECT_EQ(painter.GetTexturesMade(), made);
    const std::size_t glyphs = Fonts::CountRenderedGlyphs();
    counter.SetNumber(4096);
    Draw();
    EXPECT_EQ(painter.GetTexturesMade(), made + 1);
    EXPECT_EQ(Fonts::CountRenderedGlyphs(), glyphs);
}

// A picture that its image is given later, and the sharper copy that a node grown for a moment needs, are
// made with the scene: showing them makes nothing new, and draws what a painter that made them then draws.
TEST_F(FrameTest, APreloadedImageHasItsLaterPicturesAndItsGrownSharpness) {
    AddGround(kBlue);
    const Sprite lit = Box{.radius = 40, .top = kRed, .shadow = 8};
    const Sprite dark = Box{.radius = 40, .top = Color::Rgb(0x400000), .shadow = 8};
    Node& node = root.AddChild("Tray").Size(300, 200);
    Image& tray = node.Add<Image>(lit);
    tray.SetLaterSprites({lit, dark}).SetPreloadGrowth(2);
    painter.Preload(root, {surface->w, surface->h});
    Draw();
    const std::uint64_t made = painter.GetTexturesMade();
    tray.SetSprite(dark);
    Draw();
    EXPECT_EQ(ColorAt({540, 960}), "#400000");
    node.SetScale(1.8f);
    Draw();
    EXPECT_EQ(painter.GetTexturesMade(), made);
    EXPECT_EQ(CountPixelsUnlikeAFreshDrawing(), 0);
}

// A counter whose digits first show at a size of their own, such as one hidden while its scene was
// preloaded, has its other digits made in the time between frames.
TEST_F(FrameTest, ACounterAtANewSizeHasItsOtherDigitsMadeBetweenFrames) {
    AddGround(kBlue);
    // At a size that no other test uses, so that its glyphs are new.
    Text& counter = root.AddChild("Counter").Size(300, 80).Add<Text>("5", TextStyle{.size = 71});
    Draw();
    while (painter.PreloadSome(1)) {
    }
    const std::size_t glyphs = Fonts::CountRenderedGlyphs();
    counter.SetNumber(8);
    Draw();
    EXPECT_EQ(Fonts::CountRenderedGlyphs(), glyphs);
}

// Each pixel's fade worked out from every side of the polygon, however far: what the fill must match.
std::uint8_t GetFadeFromAllSides(std::span<const Vec2> polygon, Vec2 point) {
    float area = 0, distance = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()], along = b - a;
        const Vec2 normal = glm::normalize(area > 0 ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x});
        distance = std::max(distance, glm::dot(normal, point) - glm::dot(normal, a));
    }
    return ToByte(Clamp01(1 - distance));
}

// A die's outline as it tumbles: a square with rounded corners, turned and squashed.
std::vector<Vec2> GetDieOutline(Vec2 centre, float turn, float squash) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 36; ++i) {
        const float angle = static_cast<float>(i) * 2 * kPi / 36;
        const Vec2 round{std::cos(angle), std::sin(angle)};
        const Vec2 square = round / std::max(std::abs(round.x), std::abs(round.y));
        const Vec2 point = glm::mix(round, square, 0.7f) * Vec2{20, 20 * squash};
        outline.push_back(centre + Vec2{point.x * std::cos(turn) - point.y * std::sin(turn),
                                        point.x * std::sin(turn) + point.y * std::cos(turn)});
    }
    return outline;
}

TEST(ConvexFill, FadesEachEdgePixelByItsNearestSide) {
    const std::vector<std::vector<Vec2>> polygons{
        {{2, 2}, {38, 2}, {38, 38}, {2, 38}},         {{3.3f, 30.1f}, {20.7f, 1.2f}, {37.9f, 35.5f}},
        {{1, 20}, {39, 19.2f}, {39, 20.6f}, {1, 21}}, GetDieOutline({20, 20}, 0, 1),
        GetDieOutline({20.4f, 19.7f}, 0.3f, 0.8f),    GetDieOutline({19.6f, 20.2f}, 1.2f, 0.35f),
    };
    for (std::size_t shape = 0; shape < polygons.size(); ++shape) {
        const Bitmap bitmap = FillConvex(polygons[shape], 40, 40, kRed);
        int differing = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                differing += bitmap.At(x, y).a != GetFadeFromAllSides(polygons[shape], centre);
            }
        }
        EXPECT_EQ(differing, 0) << "shape " << shape;
    }
}

TEST(ConvexFill, IsSolidInsideAndFadesOverOnePixelWhicheverWayItIsWound) {
    const std::vector<Vec2> square{{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    for (const bool reversed : {false, true}) {
        std::vector<Vec2> polygon = square;
        if (reversed)
            std::ranges::reverse(polygon);
        const Bitmap bitmap = FillConvex(polygon, 10, 10, kRed);
        EXPECT_EQ(bitmap.At(2, 2).a, 255);  // its centre lies inside
        EXPECT_EQ(bitmap.At(5, 7).a, 255);
        EXPECT_EQ(bitmap.At(8, 5).a, 128);  // half a pixel beyond the edge
        EXPECT_EQ(bitmap.At(9, 5).a, 0);
        EXPECT_EQ(bitmap.At(0, 0).a, 0);
        EXPECT_EQ(bitmap.At(5, 5).r, 255);
    }
}

}  // namespace
}  // namespace engine
