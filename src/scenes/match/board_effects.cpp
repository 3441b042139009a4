/*
 * Builds what appears over the board during a match: the burst of a capture, the tip of a
 * blockade, and the bubbles in which a player picks a move. AddBoardEffects puts them under one
 * node and hands the burst to MovementFX and the tip to BlockadeHandler, while each colour gets a
 * choice panel with four bubbles. The burst, the tip, the panels and their bubbles are all created
 * inactive.
 */
#include <cmath>

#include "engine/input/collider.h"
#include "match/captures/blockade_handler.h"
#include "match/match_tuning.h"
#include "match/pawns/movement_choice_panel_handler.h"
#include "match/seat_colors.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/widgets.h"
#include "scenes/match/board_nodes.h"
#include "scenes/match/match_scene.h"
#include "screens/match/movement_choice_view.h"
#include "screens/match/movement_fx.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kMoveButtonSide = 98, kBubblePadding = 9;
constexpr float kBubbleLift = 108;
// How far the buttons of a pawn at the screen's side stand in from it.
constexpr float kEdgeShift = 62;

// A tussle: a shaking cloud with stars flying out of it.
Node& AddKillEffect(Node& table) {
    Node& effect = table.AddChild("Capture").SetSortingOrder(kBoardEffectOrder).SetActive(false);
    Node& burst = kit::Icon(effect, "Burst", "match/burst", 170).GetNode();
    kit::Icon(burst, "Face", "emoji:😵", 76);
    // The cloud grows in the first sixth of the clip and shrinks in the last. In between the
    // easings get values outside 0 to 1, such as 3 and -2 at t = 0.5, and must hold their end
    // values there for the cloud to stay at full size.
    burst.Add<Animator>().AddDefaultClip({"Tussle", 1, [](Node& node, float t) {
                                              node.SetScale(Ease::OutBack(t * 6) *
                                                            (1 - Ease::InBack(t * 6 - 5)));
                                              // About six swings, since 38 radians are just over
                                              // six turns of the sine; they start from at most 14
                                              // and fade to nothing at the end.
                                              node.SetRotation(14 * (1 - t) * std::sin(t * 38));
                                          }});
    // Sits on the effect and not on the burst, so that the stars do not shake and shrink with the
    // cloud.
    effect.Add<Particles>(ParticleStyle{.sprite = "icons/sparkle",
                                        .count = 14,
                                        .size = {22, 42},
                                        .speed = {220, 460},
                                        .colors = {kit::kSunny, kWhite, kit::kDanger}});
    return effect;
}

Node& AddBubble(Node& parent, std::string name, Vec2 size, float tipShift) {
    Node& bubble = parent.AddChild(std::move(name)).Size(size.x, size.y);
    bubble.Add<Image>(Box{.radius = 32, .top = kit::kInk, .shadow = 5});
    // Has the colour of the bubble, so that the two read as one shape. tipShift moves the tip
    // sideways from the middle of the bottom edge.
    kit::Icon(bubble, "Tip", "match/tip", 40)
        .SetColor(kit::kInk)
        .GetNode()
        .CenterAt(Anchor::Bottom, {tipShift, 10});
    return bubble;
}

Node& AddBlockedToolTip(Node& table) {
    Node& toolTip = table.AddChild("BlockadeTip").SetSortingOrder(kBoardEffectOrder).SetActive(false);
    // The bubble stands 88 units above its parent, so placing the tip means placing the spot that
    // it points at.
    Node& bubble = AddBubble(toolTip, "Bubble", {88, 76}, 0).SetPosition({0, -88});
    kit::Icon(bubble, "Barrier", "match/barrier", 62);
    kit::PopIn(bubble);
    return toolTip;
}

MoveAmount& AddMoveButton(Node& row) {
    Node& node = row.AddChild("Move").Size(kMoveButtonSide);
    node.Add<Image>(kit::Face(Tone::Gold, 25));
    auto& button = node.Add<MoveAmount>();
    button.amountText = kit::Label(node, "Amount", {}, kit::kOutlined.Sized(54));
    button.amountText->GetNode().SetPosition({0, -5});
    node.Add<Collider>().onTap.Subscribe(Bind(button, &MoveAmount::OnMouseUp));
    return button;
}

MovementChoiceView& AddChoiceView(Node& panel, std::string name, int buttons, float shift) {
    // Leaves one padding on each side and one between buttons: two buttons give 2 * 107 + 9 = 223
    // by 116, and a single one 116 by 116.
    const Vec2 size = Vec2{buttons, 1} * (kMoveButtonSide + kBubblePadding) + kBubblePadding;
    // The bubble keeps taps from the pawns beneath it.
    Node& bubble = AddBubble(panel, std::move(name), size, -shift).SetBlocksTaps(true).SetActive(false);
    auto& view = bubble.Add<MovementChoiceView>();
    // The bubble moves by shift and its tip by the opposite amount, so the tip still points at the
    // pawn. With 62, the bubble goes 62 to the right and the tip 62 to the left of its middle. The
    // shift has to stay well below half the width, 111.5 for a pair, or the tip would leave the
    // bubble.
    view.offSet = {shift, -kBubbleLift};
    Node& row = kit::Row(bubble, "Buttons", {.spacing = kBubblePadding});
    for (int i = 0; i < buttons; ++i)
        view.moveAmounts.emplace_back(AddMoveButton(row));
    bubble.Add<Animator>().AddDefaultClip(
        {"Open", 0.16f, [](Node& node, float t) { node.SetScale(Lerp(0.7f, 1.0f, Ease::OutBack(t))); }});
    return view;
}

void AddChoicePanel(Node& table, const std::string& color) {
    Node& node = table.AddChild(color + "Choice").SetSortingOrder(kMoveChoiceOrder).SetActive(false);
    auto& panel = node.Add<MovementChoicePanelHandler>();
    // The id and the node's name both come from the colour, which ties the panel to its seat.
    panel.id = ComponentId::Of(color);
    panel.defaultPanel = AddChoiceView(node, "Pair", 2, 0);
    // A pawn at the left edge gets a pair that stands further right, and one at the right edge a
    // pair further left.
    panel.leftEdgePanel = AddChoiceView(node, "LeftPair", 2, kEdgeShift);
    panel.rightEdgePanel = AddChoiceView(node, "RightPair", 2, -kEdgeShift);
    // Reaches only 58 units to either side, and has no variants for the edges.
    panel.singleChoicePanel = AddChoiceView(node, "Single", 1, 0);
}

}  // namespace

void AddBoardEffects(Node& table) {
    Node& effects = table.AddChild("Effects");
    auto& movement = effects.Add<MovementFX>();
    // This and the next member are given times from the tuning, whatever their names suggest.
    movement.jumpMovementFxSpeed = MatchTuning::Get().hopTime;
    movement.smoothMovementFxSpeed = MatchTuning::Get().returnTimePerCell;
    movement.killEffect = AddKillEffect(effects);
    effects.Add<BlockadeHandler>().blockedToolTip = AddBlockedToolTip(effects);
    for (const char* color : kColorIds)
        AddChoicePanel(effects, color);
}

}  // namespace Zuvo::Dadova
