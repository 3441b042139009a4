/*
 * Builds the bar at the top of the Home scene, with counters for experience, coins and gems and a
 * settings button. AddHolder makes the parts that the three counters share and registers them with
 * the bar, and AddXpHolder adds a level and a progress track to its own. The counters sit together
 * under one node, so the In and Out clips move them as a group while the background and the
 * settings button stay in place.
 */
#include "screens/top_bar/top_bar.h"

#include "core/components/ui_perfect_fill.h"
#include "scenes/home/home_scene.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kHolderHeight = 96, kPillHeight = 68, kIconSide = 92;
constexpr float kXpWidth = 304, kTrackWidth = 232;

// Holder has to be a component with the fields canvas, _quantityText and currencyImageTransform,
// and one that the bar's holder list accepts.
template <class Holder>
Holder& AddHolder(TopBar& bar, Node& counters, std::string name, Sprite icon, float left, float width) {
    Node& node = counters.AddChild(std::move(name)).Size(width, kHolderHeight).At(Anchor::Left, {left, 0});
    Holder& holder = node.Add<Holder>();
    kit::KeepUncovered(node);
    // Centers the pill in the holder: (96 - 68) / 2 leaves 14 above and below. The pill starts at
    // 40 from the left, so the 92 wide icon hangs over its end.
    const float margin = (kHolderHeight - kPillHeight) / 2;
    kit::Backdrop(
        node, "Pill",
        Box{.radius = kRound, .top = kit::kNight, .border = 3, .borderColor = kit::kFrame.Darker(0.5f)},
        {40, margin, 0, margin});
    holder.canvas = node;
    holder._quantityText = kit::Label(node, "Amount", {}, kit::kOutlined.Sized(42));
    holder._quantityText->GetNode().Fill({kIconSide + 4, 0, 18, 0});
    holder.currencyImageTransform =
        kit::Icon(node, "Icon", icon, kIconSide).GetNode().CenterAt(Anchor::Left, {kIconSide / 2, 0});
    bar._baseUIHolders.emplace_back(holder);
    return holder;
}

void AddXpHolder(TopBar& bar, Node& counters) {
    auto& holder = AddHolder<StarUIHolder>(bar, counters, "Xp", "icons/star", 16, kXpWidth);
    Node& node = holder.GetNode();
    kit::AsButton(node, Bind(holder, &StarUIHolder::OnXpClick));
    // Larger than the usual 92. The icon is placed by its center, so it grows evenly to both
    // sides.
    holder.currencyImageTransform->Size(108);
    holder._levelText = kit::Label(*holder.currencyImageTransform, "Level", {}, kit::kStrong.Sized(36));
    holder._levelText->GetNode().SetPosition({0, 4});
    holder._progressText->SetFontSize(34);
    holder._progressText->GetNode().Fill({kIconSide + 4, 0, 12, 0});

    Node& track = node.AddChild("Track").Size(kTrackWidth, kPillHeight - 16).At(Anchor::Right, {-8, 0});
    // Moves the track from the end of the children to just after the first, so it draws over the
    // pill but behind the amount and the icon.
    track.SetSiblingIndex(1);
    const Box fill{.radius = kRound, .top = kit::kCalm.Lighter(0.4f), .bottom = kit::kCalm, .gloss = 0.25f};
    holder._UIPerfectFill = kit::Backdrop(track, "Fill", fill).GetNode().Add<UIPerfectFill>();
    // Has to equal the width of the track, or a full bar would end short of its edge or run past
    // it.
    holder._UIPerfectFill->totalWidth = kTrackWidth;
}

}  // namespace

void AddTopBar(Node& scene) {
    Node& node = scene.AddChild("TopBar").Size(kFill, kit::kTopBarHeight).At(Anchor::Top).SetBlocksTaps(true);
    node.Add<Image>(Box{.top = Color::Rgb(0x2c1a6e)});
    TopBar& bar = node.Add<TopBar>();

    Node& counters = node.AddChild("Counters").Fill();
    AddXpHolder(bar, counters);
    // Positions are set by hand with gaps of 20: experience covers 16 to 320, coins 340 to 652 and
    // gems 672 to 924. A change to one width means moving the counters after it.
    AddHolder<CoinUIHolder>(bar, counters, "Coins", "icons/coin", 340, 312);
    AddHolder<GemUiHolder>(bar, counters, "Gems", "icons/gem", 672, 252);
    kit::IconButton(node, "Settings", "icons/gear", Tone::Frame, Bind(bar, &TopBar::OnSettingButtonClick),
                    100)
        .node.At(Anchor::Right, {-28, 0});

    // These ids have to match the names of the two clips below.
    bar.inAnimationID = "In";
    bar.outAnimationID = "Out";
    // Going out ends back in place: the counters are hidden by then, and may return without an animation.
    bar.animator = counters.Add<Animator>()
                       .AddClip({"In", 0.35f,
                                 [](Node& n, float t) {
                                     // Starts one bar height above its place, out of sight, and
                                     // drops in. OutBack overshoots a little before it settles at
                                     // 0.
                                     n.SetPosition({0, -kit::kTopBarHeight * (1 - Ease::OutBack(t))});
                                 }})
                       .AddClip({"Out", 0.14f, [](Node& n, float t) {
                                     // Moves up to 1.4 bar heights as t nears 1, being at 0.7 when
                                     // t is 0.5, which takes the counters fully off the screen
                                     // before the jump back.
                                     n.SetPosition({0, t < 1 ? -kit::kTopBarHeight * 1.4f * t : 0});
                                 }});
}

}  // namespace Zuvo::Dadova
