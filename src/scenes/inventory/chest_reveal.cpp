/*
 * Builds the chest opening as two views: one with a hidden scene for each chest in the tuning, and
 * a summary with a grid of cards. Components receive their nodes, clip names and card template
 * here, while the motion lies in pose functions that work out a whole pose from a clip's progress
 * t, running from 0 to 1. The opening clip drops and bursts the chest, the burst clip replays the
 * kick from the open pose, and cards bring their own clips for arriving and leaving. Clip names
 * given to a component must match the names added to its animator.
 */
#include <cmath>

#include "core/enum_name.h"
#include "inventory/chests/chest_unlock_view.h"
#include "inventory/chests/final_reward_view.h"
#include "inventory/chests/reward_card.h"
#include "inventory/chests/unlock_chest.h"
#include "scenes/inventory/pieces.h"

namespace Zuvo::Dadova {

using namespace ChestSystem;

namespace {

constexpr const char *kOpenClip = "Open", *kBurstClip = "Burst";
constexpr float kOpenTime = 1.9f, kBurstTime = 0.4f, kDealTime = 0.75f, kLeaveTime = 0.3f, kLayOutTime = 1.1f,
                kTurnTime = 0.5f;
// The zooms apply to a card body of 360 by 480. 0.82 makes it about 295 by 394, which just fits
// the summary's cells of 300 by 396, so a change to one needs a look at the other.
constexpr float kChestSide = 560, kChestY = 520, kCardY = -300, kDealtZoom = 1.55f, kLaidOutZoom = 0.82f;
// The summary builds this many cards and its clip walks the same number of the grid's children, so
// both loops must keep using this constant.
constexpr int kMostCards = 9;

struct CardParts {
    RewardCard& card;
    // Moved by the card's clips, so that the card's own node stays where it was placed.
    Node& body;
    // Turns the card about its upright axis, showing its back on the far side.
    std::function<void(float degrees)> turn;
};

// The tag and the set count share one node, so they can be shown or hidden together. As part of
// the front, they also vanish while the card shows its back.
void AddNewMark(Node& front, RewardCard& card) {
    card._newMark = front.AddChild("New").Fill();
    Node& tag = kit::Row(*card._newMark, "Tag", {.padding = {22, 0, 22, 8}})
                    .Size(kFit, 72)
                    .At(Anchor::TopLeft, {-14, -22})
                    .SetRotation(-8);
    tag.Add<Image>(kit::Face(Tone::Danger, 22));
    card._newText = kit::Label(tag, "Label", {}, kit::kOutlined.Sized(36));
    card._setProgress = kit::Label(*card._newMark, "Set", {}, kit::kOutlined.Sized(38).Colored(kit::kSunny));
    card._setProgress->GetNode().At(Anchor::TopRight, {-38, 40});
}

void AddCardFront(Node& front, RewardCard& card) {
    // The image starts without a picture. The four papers below are choices handed to the card,
    // one for each kind of reward.
    card._paper = front.Add<Image>();
    card.coinPaper = "cards/gold";
    card.gemPaper = "cards/gem";
    card.dicePaper = "cards/dice";
    card.tokenPaper = "cards/token";
    const LayeredPicture picture = AddLayeredPicture(front, "Picture", 210);
    picture.node.SetPosition({0, -54});
    card._tokenBase = picture.base;
    card._rewardImage = picture.picture;
    card._faceImage = kit::Icon(front, "Face", {}, 108);
    card._faceImage->GetNode().SetPosition({90, 36}).SetRotation(10);
    card._rewardName = kit::Label(front, "Name", {}, kit::kOutlined.Sized(36));
    card._rewardName->GetNode().Size(296, 46).SetPosition({0, 122});
    card._rewardValue = kit::Label(front, "Value", {}, kit::kOutlined.Sized(50).Colored(kit::kSunny));
    card._rewardValue->GetNode().SetPosition({0, 176});
    AddNewMark(front, card);
}

CardParts AddCard(Node& parent, float zoom) {
    RewardCard& card = parent.AddChild("Card").Add<RewardCard>();
    // The lasting size goes into the zoom because the clips overwrite the scale. A scale of 1 in a
    // clip therefore means the full zoomed size.
    Node& body = card.GetNode().AddChild("Body").Size(360, 480).SetZoom(zoom);
    const Ref<Node> front = body.AddChild("Front").Fill();
    const Ref<Node> back = kit::Backdrop(body, "Back", "cards/back").GetNode();
    AddCardFront(*front, card);
    card.animator = body.Add<Animator>();
    card.showAnimationClip = "Show";
    card.hideAnimationClip = "Hide";
    // Captures the two Refs by value, because the function lives on in the card's clips after
    // AddCard has returned.
    return {card, body, [front, back](float degrees) {
                // The front shows while the cosine is not negative: 60 degrees gives 0.5 and the
                // front, 120 gives -0.5 and the back. Angles beyond a full turn work too, so 540
                // shows the back just as 180 does.
                const bool showsFront = std::cos(Radians(degrees)) >= 0;
                front->SetVisible(showsFront).SetEulerAngles({0, degrees, 0});
                // The back is turned half a circle further than the front, so at 180 degrees it
                // stands at 360 and is not mirrored.
                back->SetVisible(!showsFront).SetEulerAngles({0, degrees + 180, 0});
            }};
}

// Shoots out of the chest spinning, and leaves to the side.
RewardCard& BuildDealtCard(Node& parent) {
    const CardParts parts = AddCard(parent, kDealtZoom);
    const auto deal = [turn = parts.turn](Node& body, float t) {
        const float rise = Ease::OutBack(Phase(t, 0, 0.75f));
        // The parent stands at kCardY, -300, so the starting offset of 820 puts the card at 520,
        // the height of the chest. OutBack overshoots before it settles, which carries the card
        // slightly past its place.
        body.SetPosition({0, (kChestY - kCardY) * (1 - rise)})
            .SetScale(Lerp(0.15f, 1.f, rise) + 0.1f * Ease::Arch(Phase(t, 0.7f, 1)));
        // One and a half turns, from 540 degrees down to 0: the card leaves the chest back first
        // and faces the front by nine tenths of the clip.
        turn(540 * (1 - Ease::Out(Phase(t, 0, 0.9f))));
    };
    const auto leave = [turn = parts.turn](Node& body, float t) {
        // Brings the front round even if the deal was cut short in mid-turn.
        turn(0);
        body.SetPosition({-900 * Ease::In(t), 80 * t})
            .SetScale(1 - 0.3f * t)
            .SetRotation(-24 * t)
            .SetAlpha(1 - Ease::In(t));
    };
    parts.card.animator->AddClip({"Show", kDealTime, deal}).AddClip({"Hide", kLeaveTime, leave});
    return parts.card;
}

// Spins on the spot, changing its face while that is turned away.
RewardCard& AddLaidOutCard(Node& grid) {
    const CardParts parts = AddCard(grid, kLaidOutZoom);
    // The turn ends at 360 degrees, which looks the same as 0, so nothing jumps when the clip is
    // over. The front is hidden between 90 and 270 degrees, the middle of the clip.
    const auto spin = [turn = parts.turn](Node& body, float t) {
        body.SetScale(1 + 0.16f * Ease::Arch(t));
        turn(360 * Ease::InOut(t));
    };
    // A clip of no length that ignores its own progress and holds the first pose of the spin:
    // plain scale, front showing.
    parts.card.animator->AddDefaultClip({"Show", 0, [spin](Node& body, float) { spin(body, 0); }})
        .AddClip({"Hide", kTurnTime, spin});
    return parts.card;
}

// The clips keep a copy of this, so the fields they use must be set before the clips are made.
struct Scenery {
    Ref<Node> chest, closed, open, light, flash, title, hint;
};

// The chest drops in, rattles harder and harder, and bursts open in a flash.
void PoseOpening(const Scenery& scenery, float t) {
    // Shares of the opening clip. At 1.9 seconds the chest lands after 0.57 and bursts after 1.52,
    // which leaves 0.38 to settle.
    constexpr float kLanded = 0.3f, kBurst = 0.8f;
    // Strain runs from 0 to 1 between landing and burst and then stays at 1. Settle stays at 0
    // until the burst. At t = 0.55 strain is 0.5 and settle still 0.
    const float strain = Phase(t, kLanded, kBurst);
    const float settle = Ease::InOut(Phase(t, kBurst, 1));
    const bool isOpen = t >= kBurst;
    // Positive values make the chest wider and flatter as it strains. The negative ones after the
    // burst stretch it upwards for a moment and return to 0.
    const float squash = isOpen ? -0.14f * Ease::Arch(settle) : 0.12f * Ease::In(strain);
    // The inner term brings the chest from -1500 down to 0 by the landing. Settle then moves it on
    // to kChestY, making room for the cards above.
    scenery.chest->SetPosition(
        {0, Lerp(-1500 * (1 - Ease::OutBounce(Phase(t, 0, kLanded))), kChestY, settle)});
    scenery.chest->SetScale(Lerp(1.35f, 1.f, settle) * Vec2{1 + squash, 1 - squash});
    // Squaring the strain makes the rattle speed up: two of its eight swings are done at half
    // strain, the other six in the second half. The sine is back at 0 when strain reaches 1, so
    // the chest is upright as it bursts.
    scenery.chest->SetRotation(isOpen ? 0 : 9 * strain * std::sin(strain * strain * 16 * kPi));
    scenery.closed->SetActive(!isOpen);
    scenery.open->SetActive(isOpen);
    scenery.light->SetPosition({0, kCardY * settle})
        .SetScale(0.3f + 0.4f * strain + 0.3f * settle)
        .SetAlpha(strain);
    // The flash rises to 0.9 in the last 0.04 before the burst, about 0.08 seconds, and so covers
    // the swap of the closed picture for the open one.
    scenery.flash->SetAlpha(isOpen ? 0.9f * (1 - Phase(t, kBurst, 1))
                                   : 0.9f * Phase(t, kBurst - 0.04f, kBurst));
    scenery.title->SetAlpha(Phase(t, 0.1f, kLanded));
    scenery.hint->SetActive(t >= 1);
}

void PoseBurst(const Scenery& scenery, float t) {
    // One and a half swings that fade to 0 at t = 1, so the chest ends at the plain scale in which
    // the opening left it.
    const float squash = 0.16f * std::sin(t * 3 * kPi) * (1 - t);
    scenery.chest->SetScale({1 + squash, 1 - squash});
    scenery.light->SetScale(1 + 0.25f * Ease::Arch(t));
}

// Kinds other than epic and rare get the gold glow, and so would a newly added one.
Color GetGlowColor(ChestType kind) {
    return kind == ChestType::Epic   ? Color::Rgb(0xff6bf0)
           : kind == ChestType::Rare ? Color::Rgb(0x4fd2ff)
                                     : Color::Rgb(0xffc24a);
}

// Fills in the whole scenery but the flash, which the caller adds once the effects and the badge
// are in place.
Scenery AddScenery(Node& stage, const ChestTemplate& kind) {
    const Color glow = GetGlowColor(kind.chestType);
    Scenery scenery;
    scenery.light = stage.AddChild("Light");
    kit::Icon(*scenery.light, "Glow", "chests/glow", 1500).SetSoft(true).SetColor(glow).SetAdditive(true);
    kit::Rays(*scenery.light, 1700, glow).SetAdditive(true);
    scenery.title = kit::Label(stage, "Title", Term(NameOf(kind.chestType)),
                               kit::kTitle.Sized(80).Colored(glow.Lighter(0.4f)))
                        .GetNode()
                        .SetPosition({0, -830});

    scenery.chest = stage.AddChild("Chest").Size(kChestSide);
    kit::Icon(*scenery.chest, "Shadow", "chests/shadow", 540).GetNode().SetPosition({0, 236});
    scenery.closed = kit::Backdrop(*scenery.chest, "Closed", kind.sprite).GetNode();
    scenery.open = kit::Backdrop(*scenery.chest, "Open", kind.openSprite).GetNode().SetActive(false);
    // Hung on the open chest, the coins stay inactive with it until PoseOpening switches it on at
    // the burst.
    scenery.open->Add<Particles>(ParticleStyle{.sprite = "icons/coin",
                                               .count = 26,
                                               .lifetime = 1.5f,
                                               .size = {50, 96},
                                               .speed = {1100, 2100},
                                               .spread = 75,
                                               .gravity = 2400,
                                               .drag = false,
                                               .spin = 400});
    scenery.hint = kit::Label(stage, "Hint", Term("Chest tap for next"), kit::kNote.Sized(42))
                       .GetNode()
                       .SetPosition({0, 860});
    return scenery;
}

// Reads chest.chestType for the colours, so the type must be set before this call. Both effects
// have playOnEnable off and wait to be started through the chest's fields.
void AddEffects(Node& stage, UnlockChest& chest) {
    const std::vector<Color> colors{kWhite, kit::kSunny, GetGlowColor(chest.chestType)};
    chest.chestEffect = stage.AddChild("Embers")
                            .SetPosition({0, kChestY})
                            .Add<Particles>(ParticleStyle{.sprite = "icons/sparkle",
                                                          .count = 30,
                                                          .lifetime = 3.5f,
                                                          .size = {20, 56},
                                                          .speed = {200, 800},
                                                          .spread = 80,
                                                          .area = {170, 10},
                                                          .colors = colors,
                                                          .playOnEnable = false});
    chest.blastEffect = stage.AddChild("Blast")
                            .SetPosition({0, kChestY - 40})
                            .Add<Particles>(ParticleStyle{.sprite = "icons/sparkle",
                                                          .count = 34,
                                                          .lifetime = 1.1f,
                                                          .size = {40, 110},
                                                          .speed = {700, 2400},
                                                          .spread = 110,
                                                          .colors = colors,
                                                          .playOnEnable = false});
}

UnlockChest& AddUnlockChest(Node& view, const ChestTemplate& kind) {
    Node& node = view.AddChild(NameOf(kind.chestType)).Fill().SetActive(false);
    node.Add<Image>(
        Box{.top = kit::kNight, .bottom = Lerp(kit::kGroundBottom, GetGlowColor(kind.chestType), 0.22f)});
    UnlockChest& chest = node.Add<UnlockChest>();
    chest.chestType = kind.chestType;
    chest._button = node.Add<Button>(Bind(chest, &UnlockChest::OnUnlockedChestClick));
    // The button covers the whole scene, which would otherwise sink or turn grey along with it.
    chest._button->sinks = chest._button->turnsGrey = false;

    chest.stage = node.AddChild("Stage").Fill();
    Scenery scenery = AddScenery(*chest.stage, kind);
    AddEffects(*chest.stage, chest);
    chest.TotalCardsText = kit::Badge(*chest.stage, "CardsLeft", "");
    // kit::Badge gives back its label, so the badge to be placed and enlarged is the label's
    // parent.
    chest.totalCardsBadge = chest.TotalCardsText->GetNode()
                                .GetParent()
                                ->CenterAt(Anchor::Center, {250, kChestY - 190})
                                .SetZoom(1.9f);
    // Lies outside the stage, so hiding or moving the stage leaves the cards alone. The deal clip
    // counts on this height to start at the chest.
    chest.startPosition = node.AddChild("Cards").SetPosition({0, kCardY});
    chest.rewardCard = BuildDealtCard;
    scenery.flash = kit::Backdrop(*chest.stage, "Flash", Box{}).GetNode();

    chest.clip = kBurstClip;
    chest.animator =
        node.Add<Animator>()
            .AddClip({kOpenClip, kOpenTime, [scenery](Node&, float t) { PoseOpening(scenery, t); }})
            .AddClip({kBurstClip, kBurstTime, [scenery](Node&, float t) {
                          // The end of the opening comes first, so the burst looks right even if
                          // the opening was cut short. PoseBurst then replaces two of its scales;
                          // the other way round, they would be overwritten.
                          PoseOpening(scenery, 1);
                          PoseBurst(scenery, t);
                      }});
    return chest;
}

// It takes no taps itself: they go through to the chest beneath.
void AddFinalView(Node& popups) {
    Node& node = kit::AddViewNode(popups, "ChestSummary");
    FinalRewardView& view = node.Add<FinalRewardView>();
    kit::Rays(node, 1800, kit::kFrame).SetAdditive(true);
    Node& column = kit::Column(node, "Content", {.spacing = 40});
    kit::PopIn(kit::Label(column, "Title", Term("Chest summary"), kit::kTitle.Sized(88).Colored(kit::kSunny))
                   .GetNode());
    Node& grid = kit::Grid(column, "Cards",
                           {.columns = 3, .cell = {300, 396}, .spacing = {28, 28}, .centerLastRow = true});
    for (int i = 0; i < kMostCards; ++i)
        view.rewardCardList.emplace_back(AddLaidOutCard(grid));
    view.duplicateNote = kit::Label(column.AddChild("Note").Size(1000, 50), "Duplicates",
                                    Term("Chest duplicates"), kit::kOutlined.Sized(38))
                             .GetNode();
    kit::Label(node, "Hint", Term("Chest tap to collect"), kit::kNote.Sized(42))
        .GetNode()
        .SetPosition({0, 860});
    kit::Confetti(node);

    // The same string names the clip and tells the view what to play, so the two cannot drift
    // apart.
    view.finalRewardString = "LayOut";
    view.finalRewardAnimator = grid.Add<Animator>().AddClip(
        {view.finalRewardString, kLayOutTime, [](Node& cards, float t) {
             for (int i = 0; i < kMostCards; ++i) {
                 // Cards pop up one after another: the first from 0.1 to 0.4, the ninth from 0.66
                 // to 0.96, just inside the clip. This scales the card's own node while the spin
                 // scales its body, so the two do not disturb each other.
                 const float start = 0.1f + 0.07f * static_cast<float>(i);
                 cards.GetChild(i).SetScale(Ease::OutBack(Phase(t, start, start + 0.3f)));
             }
         }});
}

}  // namespace

void AddChestReveal(Node& popups) {
    Node& node = kit::AddViewNode(popups, "ChestReveal");
    ChestUnlockView& view = node.Add<ChestUnlockView>();
    view.animationClip = kOpenClip;
    for (const ChestTemplate& kind : ChestTuning::Load().chest)
        view.unlockChest.emplace_back(AddUnlockChest(node, kind));
    // Added after the reveal so that it lies over the chest scenes.
    AddFinalView(popups);
}

}  // namespace Zuvo::Dadova
