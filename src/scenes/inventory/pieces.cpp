/*
 * Makes the small parts that several inventory screens share: bars, stars, layered pictures,
 * ticks, notes and the page column. The functions that build nodes attach them to the given parent
 * and return what the caller has to fill in or place.
 */
#include "scenes/inventory/pieces.h"

namespace Zuvo::Dadova {

Sprite FillBarSprite(Tone tone) {
    const Color color = kit::GetColor(tone);
    return Box{.radius = kRound, .top = color.Lighter(0.35f), .bottom = color, .gloss = 0.25f};
}

FillBarParts AddFillBar(Node& parent, std::string name, Vec2 size, Tone tone) {
    constexpr float kRim = 6;
    const kit::BarParts bar = kit::ProgressBar(parent, std::move(name), size, tone);
    Node& track = bar.node.AddChild("Track").Fill(kRim);
    track.SetSiblingIndex(0);
    // The fill moves into a track inset by the rim, and totalWidth must shrink to match, or a full
    // bar would run over the rim. A bar 796 wide gets 796 - 2 * 6 = 784.
    bar.fill.GetNode().SetParent(track);
    UIPerfectFill& fill = bar.fill.GetNode().Add<UIPerfectFill>();
    fill.totalWidth = size.x - 2 * kRim;
    return {bar.node, fill, bar.fill, bar.label};
}

Text& AddLevelStar(Node& parent, float side) {
    Node& star = kit::Icon(parent, "Star", "icons/star", side).GetNode();
    // The number scales with the star: a side of 320 gives a size of 115.2. Keep it a direct
    // child, since AddLevelPopup reaches the star through its parent.
    Text& level = kit::Label(star, "Level", {}, kit::kOutlined.Sized(side * 0.36f));
    level.GetNode().SetPosition({0, side * 0.03f});
    return level;
}

LayeredPicture AddLayeredPicture(Node& parent, std::string name, float side) {
    Node& node = parent.AddChild(std::move(name)).Size(side);
    // The base is added first so that the picture lies over it.
    Image& base = kit::Backdrop(node, "Base", {});
    return {node, base, kit::Backdrop(node, "Picture", {})};
}

Node& AddTick(Node& parent, std::string name, float side) {
    const Box disc{.radius = kRound,
                   .top = kit::kGo.Lighter(0.2f),
                   .bottom = kit::kGo,
                   .border = 5,
                   .borderColor = kWhite};
    Node& tick = kit::Icon(parent, std::move(name), disc, side).GetNode();
    kit::Icon(tick, "Check", "icons/check", side * 0.62f);
    return tick;
}

Text& AddShortageNote(Node& parent) {
    return kit::Label(parent, "Shortage", {}, kit::kHeading.Sized(36).Colored(kit::kDanger));
}

Node& AddPageColumn(Node& page) {
    return kit::Column(page, "Content", {.spacing = 20, .along = Align::Start})
        .Fill({30, kit::kTopBarHeight + 24, 30, kit::kTabBarHeight + 50});
}

}  // namespace Zuvo::Dadova
