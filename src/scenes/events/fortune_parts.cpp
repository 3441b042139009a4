/*
 * Builds the pieces of the fortune room: the card that flips, the two kinds of reward chip and the
 * bar of rounds. Each builder makes the nodes, adds the component that runs them and stores the
 * widgets in its fields, mostly without content. Movement is given as clips, each with a state, a
 * length and a pose function of t from 0 to 1. A pose sets both scale and rotation, so that
 * nothing remains from the clip before it.
 */
#include "scenes/events/fortune_parts.h"

#include <cmath>

#include "scenes/kit/effects.h"

namespace Zuvo::Dadova {
namespace {

using namespace FortuneRoom;

constexpr float kMarkerSide = 96;
constexpr float kDealSeconds = 0.35f;
constexpr float kLeaveSeconds = 0.45f;
constexpr float kPouchOpenSeconds = 0.8f;

const Box kChipFace{.radius = 32,
                    .top = kWhite,
                    .bottom = kit::kPanel,
                    .border = 4,
                    .borderColor = kit::kWell,
                    .lip = 8,
                    .lipColor = kit::kWell.Darker(0.15f)};

// The width goes from 1 down to 0 and back to 1 as the eased time passes one half. The card is
// edge-on at that moment, so its face can be swapped there unseen.
void PoseFlip(Node& card, float t) {
    card.SetRotation(0).SetScale({std::abs(1 - 2 * Ease::InOut(t)), 1 + 0.1f * Ease::Arch(t)});
}

// The pouch shakes for half a second, and its contents spring out.
void PosePouch(Node& chip, float t) {
    // The shake takes 0.625 of the clip's 0.8 seconds, which is 0.5, and the swell has the other
    // 0.3. Changing kPouchOpenSeconds alters both.
    constexpr float kShakeShare = 0.625f;
    const bool shakes = t < kShakeShare;
    // The sine runs through 8 pi, which is four full swings, and ends at zero, so the change to a
    // still pouch makes no jump.
    chip.SetRotation(shakes ? 8 * std::sin(t / kShakeShare * 8 * kPi) : 0);
    chip.SetScale(shakes ? 1 : 1 + 0.25f * Ease::Arch((t - kShakeShare) / (1 - kShakeShare)));
}

RoundState& AddMarkerLook(Node& marker, std::string name, const Box& disc, const TextStyle& style) {
    Node& node = kit::Backdrop(marker, std::move(name), disc).GetNode();
    auto& look = node.Add<RoundState>();
    look.roundNumberText = kit::Label(node, "Number", {}, style);
    look.luckyRoundGO =
        kit::Icon(node, "Crown", "match/crown_gold", 62).GetNode().CenterAt(Anchor::Top, {0, -4});
    return look;
}

// The three looks lie on top of each other in one node, each with its own number and crown, so
// showing a round means showing one of them and hiding the other two.
HotLevel& AddMarker(Node& strip) {
    Node& node = strip.AddChild("Round").Size(kMarkerSide);
    auto& marker = node.Add<HotLevel>();
    const TextStyle figure = kit::kOutlined.Sized(44);
    marker._previousRoundState = AddMarkerLook(
        node, "Done", {.radius = kRound, .top = kit::kGo, .bottom = kit::kGo.Darker(0.2f)}, figure);
    marker._upcomingRoundState = AddMarkerLook(
        node, "Ahead", {.radius = kRound, .top = kit::kFrame.WithAlpha(0.55f)}, figure.Colored(kit::kLilac));
    marker._currentRoundState = AddMarkerLook(
        node, "Current",
        {.radius = kRound, .top = kit::kSunny, .bottom = kit::kGold, .border = 6, .borderColor = kWhite},
        figure.Sized(52));
    return marker;
}

}  // namespace

HotCard& AddHotCard(Node& slot) {
    Node& node = slot.AddChild("Card").Fill();
    auto& card = node.Add<HotCard>();
    card._defaultBackCardSprite = "fortune/card_back";
    card._defaultFrontCardSprite = "fortune/card_front";
    card._premiumBackCardSprite = "fortune/card_back_jackpot";
    card._premiumFrontCardSprite = "fortune/card_front_jackpot";
    card._backCardImage = node.Add<Image>();

    // The front is a child of the node that carries the back image, so hiding _openCardGO uncovers
    // the back while the card keeps its place and its clips.
    card._frontCardImage = kit::Backdrop(node, "Reward", {});
    Node& face = *(card._openCardGO = card._frontCardImage->GetNode());
    card._rewardImage = kit::Icon(face, "Picture", {}, 170);
    card._rewardImage->GetNode().SetPosition({0, -40});
    card._rewardValueText = kit::Label(face, "Quantity", {}, kit::kStrong.Sized(64));
    card._rewardValueText->GetNode().Size(230, 80).SetPosition({0, 112});
    card._witchCardGO = kit::Backdrop(node, "Joker", "fortune/joker").GetNode();
    card._jokerEffect = node.AddChild("Embers")
                            .Add<Particles>(ParticleStyle{.sprite = "icons/sparkle",
                                                          .count = 30,
                                                          .lifetime = 1.1f,
                                                          .size = {36, 72},
                                                          .speed = {400, 800},
                                                          .colors = {kit::kDanger, kit::kGem}})
                            .GetNode();

    // InBack first dips below zero, so the card swells a little before it shrinks and turns away.
    const auto leave = [](Node& n, float t) {
        n.SetScale(1 - Ease::InBack(t)).SetRotation(90 * Ease::In(t));
    };
    // OutBack overshoots full size before it settles. The rotation must be cleared, or the card
    // would come back at the angle that leave ended on.
    const auto deal = [](Node& n, float t) { n.SetScale(Ease::OutBack(t)).SetRotation(0); };
    // The lengths are worked out once, here, so a later change to _animationDelayTime does not
    // reach the clips. With twice that delay as its length, a flip is half over one delay after it
    // starts.
    card.animator = node.Add<Animator>()
                        .AddClip({card.showCard, 2 * card._animationDelayTime, PoseFlip})
                        .AddClip({card.hideCard, 2 * card._animationDelayTime, PoseFlip})
                        .AddClip({card.disappearCard, kLeaveSeconds, leave})
                        .AddClip({card.reappearCard, kDealSeconds, deal});
    return card;
}

HotReward& AddChip(Node& parent) {
    // Of the width of 206, padding takes 28, the picture 72 and the gap 8, which leaves 98 for the
    // figure.
    Node& node =
        kit::Row(parent, "Chip", {.spacing = 8, .padding = {12, 0, 16, 6}}).Size(kChipSize.x, kChipSize.y);
    node.Add<Image>(kChipFace);
    auto& chip = node.Add<HotReward>();
    chip._rewardImage = kit::Icon(node, "Picture", {}, 72);
    chip._rewardQuantityText = kit::Label(node, "Quantity", {}, kit::kStrong.Sized(42));
    return chip;
}

HotReward& AddPrizeChip(Node& parent) {
    // No size is set, so the layout around it decides; the payout's grid has cells of 320 by 280.
    Node& node = kit::Column(parent, "Chip", {.spacing = 4, .padding = 12});
    node.Add<Image>(kChipFace);
    auto& chip = node.Add<HotReward>();
    chip._rewardImage = kit::Icon(node, "Picture", {}, 150);
    chip._rewardQuantityText = kit::Label(node, "Quantity", {}, kit::kStrong.Sized(60));
    // AddChip sets neither glow nor animator, so code that handles both kinds of chip must allow
    // for their absence.
    chip.glow = kit::Sparkles(node, 160);
    chip.animator = node.Add<Animator>().AddClip({HotReward::kReplaceState, kPouchOpenSeconds, PosePouch});
    return chip;
}

HotProgressBar& AddRoundBar(Node& parent) {
    Node& track = kit::AsPill(parent.AddChild("Rounds").Size(1000, kRoundBarHeight), 48);
    auto& bar = track.Add<HotProgressBar>();
    Node& window = track.AddChild("Window").Fill({16, 0}).SetClips(true);
    // The glow and the strip share this place, so a marker at the strip's origin sits on the glow.
    // At 128 against the marker's 96, the glow shows 16 all round.
    const Vec2 activePlace{-246, 10};
    bar._activeLevelGlow = kit::Icon(window, "Glow", kit::Flat(kit::kSunny.WithAlpha(0.35f), kRound), 128)
                               .GetNode()
                               .SetPosition(activePlace);
    kit::PopIn(*bar._activeLevelGlow);
    bar._hotLevelsRectTransfrom = window.AddChild("Strip").SetPosition(activePlace);
    bar._hotLevelTemplate = AddMarker;
    return bar;
}

}  // namespace Zuvo::Dadova
