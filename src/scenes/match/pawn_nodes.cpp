/*
 * Builds the node trees of a seat's pawns and hands them to the seat as one array. The root node
 * of a pawn carries the game components and a tap collider, its child "Look" carries everything
 * that is drawn for PawnUI to switch, and a hidden child "Ring" offers a second, wider tap area.
 * The components find each other through the references set here, and taps reach them through
 * Bind. The base and theme pictures are left empty at this stage.
 */
#include "engine/input/collider.h"
#include "match/pawns/movement_choice_panel_handler.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/base_player.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/widgets.h"
#include "scenes/match/match_scene.h"
#include "screens/match/collider_ring.h"
#include "screens/match/pawn_ui.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kPawnSide = 66;
// The pawn's own circle stays inside its picture, whose half side is 33, while the ring's circle
// reaches 33 beyond the picture's edge.
constexpr float kPawnTapRadius = 28, kRingTapRadius = 66;
// The highlight turns this long for a player who takes their time, and then holds still.
constexpr int kRingTurns = 8;
constexpr float kRingTurnTime = 3;

Node& AddHidden(Node& parent, std::string name, Sprite sprite, float side) {
    return kit::Icon(parent, std::move(name), sprite, side).GetNode().SetActive(false);
}

// The number starts empty and inactive, so whoever sets its text must also activate it.
Text& AddNumber(Node& look, std::string name) {
    TextStyle style = kit::kOutlined.Sized(36);
    style.outline = 0.11f;
    Text& text = kit::Label(look, std::move(name), {}, style);
    text.GetNode().Size(0).SetPosition({0, -3}).SetSortingOrder(1).SetActive(false);
    return text;
}

// The sprite is set here, so one given in the style is replaced.
Particles& AddBurst(Node& parent, std::string name, ParticleStyle style) {
    style.sprite = "icons/sparkle";
    return parent.AddChild(std::move(name)).SetSortingOrder(1).Add<Particles>(std::move(style));
}

void AddHighlight(PawnUI& look) {
    Node& node = look.GetNode();
    look.highlighterRing = AddHidden(node, "Halo", "match/ring", 1.3f * kPawnSide);
    // Each ripple takes 3 / 3 = 1 second and 24 of them are played, so the halo ends together with
    // the eighth 3-second turn of the dashes, after 24 seconds. The ring has faded out by the time
    // it reaches scale 1.4, which hides the jump back to 0.8.
    look.highlighterRing->Add<Animator>().AddDefaultClip(
        {"Ripple", kRingTurnTime / 3,
         [](Node& ring, float t) { ring.SetScale(0.8f + 0.6f * Ease::Out(t)).SetAlpha(1 - Ease::In(t)); },
         3 * kRingTurns});
    look.movementRing = AddHidden(node, "Dashes", "match/ring_dashes", 1.28f * kPawnSide);
    look.movementRing->Add<Animator>().AddDefaultClip(
        {"Turn", kRingTurnTime, [](Node& ring, float t) { ring.SetRotation(360 * t); }, kRingTurns});
    look.pawnHighlightPS =
        AddBurst(node, "Glints", {.count = 8, .lifetime = 0.6f, .size = {14, 24}, .speed = {120, 200}});
    // This burst does not set playOnEnable, unlike the home and blockade bursts, and is held back
    // by its inactive node instead.
    look.pawnHighlightPS->GetNode().SetActive(false);
}

void AddSkull(PawnUI& look) {
    Node& skull = AddHidden(look.GetNode(), "Skull", {}, kPawnSide);
    look.skullSR = skull.Get<Image>();
    look.skullSprites = {"match/skull_red", "match/skull_green", "match/skull_yellow", "match/skull_blue"};
    look.skullMoveAmount = skull.Add<MoveAmount>();
    // The number is a child of the skull, so it stays unseen while the skull is hidden, even if it
    // is active itself.
    look.skullMoveAmount->amountText = AddNumber(skull, "Amount");
    // A tap on the skull goes to its MoveAmount and not to Pawn::OnMouseUp.
    skull.Add<Collider>().onTap.Subscribe(Bind(*look.skullMoveAmount, &MoveAmount::OnMouseUp));
}

PawnUI& AddLook(Node& pawn) {
    Node& node = pawn.AddChild("Look");
    auto& look = node.Add<PawnUI>();
    AddHighlight(look);
    // One pawn's rings pass beneath its neighbours.
    look.pawnBaseSR = kit::Icon(node, "Base", {}, kPawnSide);
    look.pawnBaseSR->GetNode().SetSortingOrder(1);
    look.pawnThemeSR = kit::Icon(node, "Theme", {}, kPawnSide);
    look.pawnThemeSR->GetNode().SetSortingOrder(1);
    // A pawn grows in its hop, to the sharpness of twice its size at rest.
    look.pawnBaseSR->SetPreloadGrowth(2);
    look.pawnThemeSR->SetPreloadGrowth(2);
    // This number and the countdown lie on the same spot and would cover each other if both were
    // active.
    look.moveAmountsText = AddNumber(node, "Amounts");
    look.reverseCounterText = AddNumber(node, "Countdown");
    look.homePS = AddBurst(node, "HomeBurst",
                           {.count = 26,
                            .lifetime = 1.1f,
                            .size = {26, 54},
                            .speed = {260, 620},
                            .colors = {kit::kSunny, kWhite, kit::kGold},
                            .playOnEnable = false});
    AddSkull(look);
    return look;
}

Pawn& AddPawn(Node& seat, int index) {
    Node& node = seat.AddChild("Pawn" + std::to_string(index + 1)).Size(2 * kPawnTapRadius);
    auto& pawn = node.Add<Pawn>();
    pawn.pawnMovementHandler = node.Add<PawnMovementHandler>();
    pawn.tapArea = node.Add<Collider>(kPawnTapRadius);
    pawn.tapArea->onTap.Subscribe(Bind(pawn, &Pawn::OnMouseUp));
    pawn.pawnUi = AddLook(node);
    pawn.blockedPS = AddBurst(node, "BlockadeBurst",
                              {.count = 8,
                               .lifetime = 0.5f,
                               .size = {16, 28},
                               .speed = {140, 240},
                               .colors = {kit::kGold},
                               .playOnEnable = false});
    // While this node is inactive, its collider is too, and the pawn is reached through the
    // smaller circle alone.
    Node& ring = node.AddChild("Ring").Size(2 * kRingTapRadius).SetActive(false);
    ColliderRing& tapArea = ring.Add<ColliderRing>();
    pawn.colliderRing = tapArea;
    ring.Add<Collider>(kRingTapRadius).onTap.Subscribe(Bind(tapArea, &ColliderRing::OnMouseUp));
    return pawn;
}

}  // namespace

// Call it once for a seat: a second call would add another set of nodes beside the first. The
// array is filled completely before the seat receives it.
void AddPawns(BasePlayer& seat) {
    PawnArray pawns;
    for (int i = 0; i < kPawnsPerSeat; ++i)
        pawns[i] = AddPawn(seat.GetNode(), i);
    seat.SetOwnPawns(pawns);
}

}  // namespace Zuvo::Dadova
