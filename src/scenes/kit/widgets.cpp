/*
 * Builds the kit's shared nodes by adding a child to a parent, sizing it and giving it a layout,
 * text or image component. The small builders feed the larger ones: Amount is a Row with an Icon
 * and a Label, while ProgressBar and Badge paint a node and put text on it. The As functions only
 * add an image to a node that exists already. Both scroll builders make a window with a content
 * node inside and leave the rest to MakeScrollable.
 */
#include "scenes/kit/widgets.h"

#include <algorithm>

#include "engine/core/scenes.h"

namespace Zuvo::Dadova::kit {
namespace {

constexpr float kPatternTile = 180;
constexpr float kBadgeSide = 56;

Node& Paint(Node& node, const Box& box) {
    node.Add<Image>(box);
    return node;
}

// Joins a window to the content that moves inside it. The scrollbar is a thin pill that starts
// hidden; a horizontal view gets none, so its scrollbar member keeps its default.
ScrollParts MakeScrollable(Node& window, Node& content, Axis axis) {
    ScrollView& view = window.Add<ScrollView>(content, axis);
    if (axis == Axis::Vertical)
        view.scrollbar = Paint(window.AddChild("Scrollbar").Size(8, 140).At(Anchor::TopRight),
                               {.radius = kRound, .top = kFrame.Lighter(0.3f)})
                             .SetVisible(false);
    return {view, content};
}

}  // namespace

// The engine:: prefix matters here and in the two below: in this namespace a plain Row names this
// function and not the layout component.
Node& Row(Node& parent, std::string name, const StackStyle& style) {
    return parent.AddChild(std::move(name)).Size(kFit, kFit).Add<engine::Row>(style).GetNode();
}

Node& Column(Node& parent, std::string name, const StackStyle& style) {
    return parent.AddChild(std::move(name)).Size(kFit, kFit).Add<engine::Column>(style).GetNode();
}

Node& Grid(Node& parent, std::string name, const GridStyle& style) {
    return parent.AddChild(std::move(name)).Size(kFit, kFit).Add<engine::Grid>(style).GetNode();
}

// A canvas 2340 units high gives 420; one of 1920 or less gives 0 and not a negative length.
float TallScreenExtra() {
    constexpr float kShortestCanvas = 1920;
    return std::max(0.f, GetCanvasSize().y - kShortestCanvas);
}

// Size and scale cancel out: a room of 400 by 200 at scale 2 gives a node of 200 by 100, which is
// drawn at 400 by 200 again. The scale must not be zero.
Node& Enlarged(Node& parent, std::string name, Vec2 room, float scale) {
    // Uses the name before the next statement moves it away, so these two must keep their order.
    Node& holder = parent.AddChild(name + "Room").Size(room.x, room.y);
    return holder.AddChild(std::move(name))
        .Size(room.x / scale, room.y / scale)
        .CenterAt(Anchor::Center)
        .SetScale(scale);
}

Node& Spacer(Node& parent, float length) {
    // The direction comes from the layout on the parent, which must therefore have its Row
    // component by now. A parent without one is treated as a column. Across the layout the spacer
    // measures 0.
    const bool inRow = static_cast<bool>(parent.Get<engine::Row>());
    return parent.AddChild("Spacer").Size(inRow ? length : 0, inRow ? 0 : length);
}

Text& Label(Node& parent, std::string name, Caption caption, const TextStyle& style) {
    return parent.AddChild(std::move(name)).Size(kFit, kFit).Add<Text>(std::move(caption), style);
}

Text& Paragraph(Node& parent, std::string name, Caption caption, const TextStyle& style) {
    // Wrapped is applied whatever style comes in, so a one-line style such as kTitle can be passed
    // as it is.
    return parent.AddChild(std::move(name)).Size(kFill, kFit).Add<Text>(std::move(caption), style.Wrapped());
}

Image& Icon(Node& parent, std::string name, Sprite sprite, float side) {
    return parent.AddChild(std::move(name)).Size(side).Add<Image>(sprite);
}

Image& Backdrop(Node& parent, std::string name, Sprite sprite, Insets insets) {
    return parent.AddChild(std::move(name)).Floating().Fill(insets).Add<Image>(sprite);
}

Node& Ground(Node& parent) {
    Node& ground = Backdrop(parent, "Ground", Box{.top = kGroundTop, .bottom = kGroundBottom}).GetNode();
    // A second image on the same node as the gradient, so that both are cached and stop taps as
    // one.
    ground.Add<Image>("kit/pattern").SetFit(ImageFit::Tile, kPatternTile);
    return ground.SetBlocksTaps(true).SetCached(true);
}

Node& AsPanel(Node& node) {
    return Paint(node, {.radius = 64,
                        .top = kPanel,
                        .bottom = kPanelShade,
                        .border = 20,
                        .borderColor = kFrame,
                        .lip = 16,
                        .lipColor = Lerp(kFrame, kInk, 0.62f),
                        .shadow = 12});
}

Node& AsWell(Node& node, float radius) {
    return Paint(node, {.radius = radius, .top = kWell.Darker(0.03f), .bottom = kWell.Lighter(0.12f)});
}

Node& AsCard(Node& node, float radius) {
    return Paint(
        node, {.radius = radius, .top = kWhite, .bottom = kPanel, .lip = 8, .lipColor = kWell.Darker(0.08f)});
}

Node& AsPill(Node& node, float radius) {
    return Paint(node, {.radius = radius, .top = kNight.WithAlpha(0.6f)});
}

AmountParts Amount(Node& parent, std::string name, Sprite icon, Caption figure, const TextStyle& style) {
    // Gap and icon follow the text size: kStrong, at 52, gives a gap of 10.4 and an icon of 67.6.
    Node& row = Row(parent, std::move(name), {.spacing = style.size * 0.2f});
    Image& image = Icon(row, "Icon", icon, style.size * 1.3f);
    return {row, image, Label(row, "Value", std::move(figure), style)};
}

BarParts ProgressBar(Node& parent, std::string name, Vec2 size, Tone tone) {
    Node& bar = Paint(parent.AddChild(std::move(name)).Size(size.x, size.y),
                      {.radius = kRound, .top = kNight.WithAlpha(0.85f)});
    const Color color = GetColor(tone);
    const Box fill{.radius = kRound, .top = color.Lighter(0.35f), .bottom = color, .gloss = 0.25f};
    // The rim around the fill is an eighth of the height but at most 8 units: 5 for a bar 40 high,
    // 8 from a height of 64 on.
    Image& image = Backdrop(bar, "Fill", fill, std::min(size.y / 8, 8.f));
    // Added after the fill so that it lies in front. The lettering never goes below 28: a bar 40
    // high would give 23.2 and gets 28, one 64 high gets about 37.
    Text& label = Label(bar, "Label", {}, kOutlined.Sized(std::max(28.f, size.y * 0.58f)));
    // Replaces the fit-to-text size that Label gave the node with one taken from the bar.
    label.GetNode().Fill({12, -8});
    return {bar, image, label};
}

Text& Badge(Node& parent, std::string name, Caption caption) {
    // Floating keeps the dot out of the parent's layout. Its middle is 8 units in from the corner
    // both ways, so a dot of 56 sticks out by 20.
    Node& dot =
        parent.AddChild(std::move(name)).Floating().Size(kBadgeSide).CenterAt(Anchor::TopRight, {-8, 8});
    Paint(dot, {.radius = kRound,
                .top = kDanger.Lighter(0.1f),
                .bottom = kDanger,
                .border = 5,
                .borderColor = kWhite});
    return dot.AddChild("Count").Fill(6).Add<Text>(std::move(caption), TextStyle{.size = 32});
}

ScrollParts ScrollList(Node& parent, std::string name, const StackStyle& style, Axis axis) {
    Node& window = parent.AddChild(std::move(name)).Size(kFill, kFill);
    // Along the scrolling axis the content fits its children, so it can outgrow the window; across
    // it, it fills the window. Filling both ways would leave nothing to scroll.
    Node& content = axis == Axis::Vertical ? Column(window, "Content", style).Size(kFill, kFit)
                                           : Row(window, "Content", style).Size(kFit, kFill);
    return MakeScrollable(window, content, axis);
}

ScrollParts ScrollGrid(Node& parent, std::string name, const GridStyle& style) {
    Node& window = parent.AddChild(std::move(name)).Size(kFill, kFill);
    Node& content = Grid(window, "Content", style).Size(kFill, kFit);
    return MakeScrollable(window, content, Axis::Vertical);
}

}  // namespace Zuvo::Dadova::kit
