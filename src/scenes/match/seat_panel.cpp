#include "scenes/match/seat_panel.h"

#include "core/constants.h"
#include "engine/draw/cube.h"
#include "engine/input/collider.h"
#include "match/dice/dice.h"
#include "scenes/kit/effects.h"
#include "screens/match/dice_roll_animation.h"
#include "screens/match/player_ui_manager.h"

namespace Zuvo::Dadova {
namespace {

const Vec2 kPanelSize{470, 222};
const Vec2 kTraySize{266, 152};
constexpr float kBoardGap = 8;
// For each unit of height above the shortest canvas: the panels' growth and their distance from the board.
constexpr float kTallGrowth = 1.f / 4000, kMostGrowth = 0.12f, kTallGap = 1.f / 8;
constexpr float kPortraitInset = 14, kNameWidth = kSeatPortraitSide + 40, kTrayInset = 6;
// Twelve wide letters at the smallest readable size, from the portrait's outer edge.
constexpr float kLongNameWidth = 372;
constexpr float kDieSide = 96, kDieSpacing = 116;
constexpr float kDieLift = -7;
constexpr int kHandBeats = 10;

// Panels go anticlockwise from the bottom right, as the colours do.
float SideOf(int index) {
    return index < 2 ? 1 : -1;
}

bool IsAtBottom(int index) {
    return index % 3 == 0;
}

Vec2 DiePlace(int die) {
    return {(die - 0.5f) * kDieSpacing, kDieLift};
}

DiceRollAnimation& AddTumblingDice(Node& tray) {
    Node& holder = tray.AddChild("Cubes");
    auto& dice = holder.Add<DiceRollAnimation>();
    for (int face = 1; face <= kDieFaces; ++face)
        dice.rollingPositions[face - 1] = Cube::GetFaceRotation(face);
    for (int i = 0; i < Dice::kNoOfDices; ++i) {
        Node& die = holder.AddChild("Die").Size(kDieSide).SetPosition(DiePlace(i));
        die.SetEulerAngles(dice.rollingPositions[i == 0 ? 4 : 5]).Add<Cube>("dice/classic_texture");
        (i == 0 ? dice.dice1 : dice.dice2) = die;
    }
    dice.inSpeed = 3.4f;
    dice.outSpeed = 2.4f;
    dice.rotationCurve = {{0, 0}, {0.5f, 0.64f}, {1, 1}};
    dice.scaleCurve = {{0, 1}, {0.4f, 3.2f}, {1, 1}};
    return dice;
}

Node& AddBonusBadge(Node& tray, std::string name, Sprite sprite, int bonus) {
    Node& badge = kit::Icon(tray, std::move(name), sprite, 120).GetNode().SetActive(false);
    kit::Label(badge, "Amount", "+" + std::to_string(bonus), kit::kOutlined.Sized(44))
        .GetNode()
        .CenterAt(Anchor::Bottom, {0, -14});
    kit::PopIn(badge);
    return badge;
}

// The arrow stands over the middle of its own tray and points down into it, its tip on the tray's rim: beside
// the tray it would stand between two trays of a four-player match, and below it would cover the countdown.
Node& AddHand(Node& tray) {
    constexpr float kArrowSide = 84, kTipOnRim = 16, kNudge = 14;
    Node& hand =
        tray.AddChild("Hand").CenterAt(Anchor::Top, {0, kTipOnRim - kArrowSide / 2}).SetSortingOrder(1);
    Node& arrow = kit::Icon(hand, "Arrow", "match/pointer", kArrowSide).GetNode();
    arrow.Add<Animator>().AddDefaultClip({"Nudge", 0.7f,
                                          [](Node& node, float t) {
                                              node.SetPosition({0, -kNudge * Ease::Arch(t)});
                                          },
                                          kHandBeats});
    return hand.SetActive(false);
}

void FillTray(BasePlayerUI& panel, Node& tray) {
    Node& dice = tray.AddChild("Dice").Size(kTraySize.x, kTraySize.y);
    panel.dice = dice.Add<Dice>();
    panel.dice->tapArea = dice.Add<Collider>();
    panel.dice->tapArea->onTap.Subscribe(Bind(*panel.dice, &Dice::OnMouseUp));
    panel.diceBG = dice.Add<Image>();
    panel.diceRollAnimation = AddTumblingDice(dice);
    for (int i = 0; i < Dice::kNoOfDices; ++i) {
        const Sprite shade = kit::Flat(kit::kNight.WithAlpha(0.5f), 21);
        panel.dices.emplace_back(kit::Icon(dice, "Spent", shade, 0)
                                     .GetNode()
                                     .Size(kDieSide + 4, kDieSide + 13)
                                     .SetPosition(DiePlace(i)));
    }
    panel.killBonus = AddBonusBadge(dice, "KillBonus", "match/badge_kill", Constants::KIll_BONUS);
    panel.homeBonus = AddBonusBadge(dice, "HomeBonus", "match/badge_home", Constants::HOME_BONUS);
    panel.doubletPS =
        tray.AddChild("Doublet").Add<Particles>(ParticleStyle{.sprite = "icons/sparkle",
                                                              .count = 22,
                                                              .lifetime = 0.9f,
                                                              .size = {26, 52},
                                                              .speed = {240, 520},
                                                              .area = {70, 10},
                                                              .colors = {kit::kSunny, kWhite, kit::kGold},
                                                              .playOnEnable = false});
    panel.hand = AddHand(tray);
}

Node& AddPortraitDisc(BasePlayerUI& panel, float side) {
    Node& holder = panel.GetNode()
                       .AddChild("Player")
                       .Size(kSeatPortraitSide)
                       .At(side > 0 ? Anchor::TopRight : Anchor::TopLeft, {-side * kPortraitInset, 10});
    panel.turnGlow =
        kit::Icon(holder, "Glow", kit::Flat(kWhite.WithAlpha(0.38f), kRound), kSeatPortraitSide + 26)
            .GetNode()
            .SetActive(false);
    kit::Pulse(*panel.turnGlow);
    Node& portrait = holder.AddChild("Portrait").Size(kSeatPortraitSide);
    panel.colorRing = portrait.Add<Image>();
    panel.userNameText = kit::Label(holder, "Name", {}, kit::kOutlined.Sized(34).Aligned(TextAlign::Center));
    panel.userNameText->GetNode().Size(kNameWidth, 44).CenterAt(Anchor::Bottom, {0, 24});
    // A long name runs from the portrait's outer edge in under the tray, where it leaves room for the online
    // seats' countdown bar at the tray's inner end.
    panel.nameGrowth = kLongNameWidth - kNameWidth;
    panel.nameShift = -side * (panel.nameGrowth / 2 + (kNameWidth - kSeatPortraitSide) / 2);
    panel.crownImage = kit::Icon(holder, "Crown", {}, 92);
    panel.rankSpriteList = {"match/crown_gold", "match/crown_silver", "match/crown_bronze"};
    kit::PopIn(panel.crownImage->GetNode()
                   .CenterAt(Anchor::Top, {-side * 52, 8})
                   .SetRotation(-side * 24)
                   .SetActive(false));
    return portrait;
}

}  // namespace

Node& AddSeatPanelNode(const MatchScene& match) {
    const int index = std::ssize(match.panels.playerUiList);
    const Vec2 corner{SideOf(index), IsAtBottom(index) ? 1 : -1};
    // A tall screen gives its height to the panels: they grow, up to what two of them side by side leave
    // of the width, and move out from the board into the bands above and below it.
    const float extra = kit::TallScreenExtra();
    const float scale = 1 + std::min(extra * kTallGrowth, kMostGrowth);
    const Vec2 size = kPanelSize * scale;
    const float gap = kBoardGap + extra * kTallGap;
    const Vec2 place = corner * Vec2{kBoardSide - size.x, kBoardSide + size.y + 2 * gap} / 2.0f;
    return match.panels.GetNode()
        .AddChild("Panel" + std::to_string(index))
        .Size(kPanelSize.x, kPanelSize.y)
        .SetScale(scale)
        .SetPosition(place + Vec2{0, IsAtBottom(index) ? 14 : 0})
        .SetActive(false);
}

SeatPanelParts FillSeatPanel(const MatchScene& match, BasePlayerUI& panel) {
    const int index = std::ssize(match.panels.playerUiList);
    match.panels.playerUiList.emplace_back(panel);
    const float side = SideOf(index);
    Node& portrait = AddPortraitDisc(panel, side);
    Node& tray = panel.GetNode()
                     .AddChild("Tray")
                     .Size(kTraySize.x, kTraySize.y)
                     .At(side > 0 ? Anchor::TopLeft : Anchor::TopRight, {side * kTrayInset, 20});
    FillTray(panel, tray);
    const float freeOfLongName = kPanelSize.x - kTrayInset - kPortraitInset - kLongNameWidth;
    return {portrait, tray, side, IsAtBottom(index) ? 1.0f : -1.0f, freeOfLongName};
}

}  // namespace Zuvo::Dadova
