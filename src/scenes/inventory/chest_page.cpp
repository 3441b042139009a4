/*
 * Builds the chest page: a title, the opener's stage, a row of slots, a hint and a button that
 * adds a chest, along with three chest popups. The opener has a timer, a ready and an idle state
 * as sibling nodes, of which idle alone starts active. The chest is not built with the page: the
 * opener receives BuildChest as a template, with the places and curves for its flight. Tuning
 * values are loaded once and passed on to the opener and the info popup.
 */
#include <cmath>

#include "inventory/chests/chest.h"
#include "inventory/chests/chest_opener.h"
#include "inventory/chests/chest_system_view.h"
#include "inventory/chests/slots.h"
#include "inventory/home_chrome.h"
#include "scenes/inventory/pieces.h"
#include "scenes/inventory/screens.h"

namespace Zuvo::Dadova {

using namespace ChestSystem;

namespace {

constexpr float kPageWidth = 1020, kStageHeight = 900;
// A tall screen's extra height that would make the chest twice its size.
constexpr float kTallGrowth = 1200;

constexpr float kChestSide = 520;
constexpr float kFlyInTime = 0.7f, kJoyTime = 1.4f;
constexpr int kJoyfulHops = 3;

// A hop and a rattle, then a rest.
void PoseJoy(Node& picture, float t) {
    // The hop takes the first 0.35 of the clip and the landing runs from there to 0.5, so the
    // second half is rest. At a clip length of 1.4 that is 0.49 for the hop, 0.21 for the landing
    // and 0.7 for the rest.
    const float hop = Ease::Arch(Phase(t, 0, 0.35f));
    const float landing = Ease::Arch(Phase(t, 0.35f, 0.5f));
    picture.SetPosition({0, -56 * hop}).SetScale({1 + 0.07f * landing, 1 - 0.07f * landing});
    // Multiplied by the hop, so the rattle fades in and out with it and the chest stands straight
    // on the ground. The sine makes eight swings over the whole clip, 2.8 of them during the hop.
    picture.SetRotation(6 * hop * std::sin(t * 16 * kPi));
}

Chest& BuildChest(Node& parent) {
    Chest& chest = parent.AddChild("Chest").Size(kChestSide).Add<Chest>();
    chest.chestShadow = kit::Icon(chest.GetNode(), "Shadow", "chests/shadow", 470);
    chest.chestShadow->GetNode().SetPosition({0, 216});
    // The picture has a node of its own for the animator to move, so the shadow stays on the
    // ground while the chest hops.
    Node& body = chest.GetNode().AddChild("Body").Fill();
    chest.chestImage = kit::Backdrop(body, "Picture", {});
    chest.clip = "Unlocked";
    chest.animator = body.Add<Animator>().AddClip({chest.clip, kJoyTime, PoseJoy, kJoyfulHops});
    return chest;
}

Node& AddCaption(Node& state) {
    return kit::Column(state, "Caption", {.spacing = 10}).At(Anchor::Bottom);
}

void AddTimerState(Node& stage, ChestOpener& opener) {
    opener.timerObject = stage.AddChild("Timer").Fill().SetActive(false);
    Node& caption = AddCaption(*opener.timerObject);
    const kit::AmountParts time = kit::Amount(caption, "Time", "icons/clock", {}, kit::kOutlined.Sized(60));
    kit::AsPill(time.node.Size(460, 108));
    opener.countdownText = time.label;
    opener.speedUpHint =
        kit::Label(caption, "Hint", Term("Chest speed up hint"), kit::kNote.Sized(36)).GetNode();
}

void AddReadyState(Node& stage, ChestOpener& opener) {
    opener.readyObject = stage.AddChild("Ready").Fill().SetActive(false);
    // Made the first child, so that its rays and sparkles draw behind the glow, the pedestal and
    // the chest. The Open button goes back with them, so it has to stay clear of the pedestal to
    // be seen whole.
    opener.readyObject->SetSiblingIndex(0);
    kit::Rays(*opener.readyObject, 1080).GetNode().SetPosition({0, -110});
    kit::Sparkles(*opener.readyObject, 420).GetNode().SetPosition({0, -110});
    const auto open = kit::Button(*opener.readyObject, "Open", Term("Chest open"), Tone::Go,
                                  Bind(opener, &ChestOpener::OnChestOpenClick));
    kit::Pulse(open.node.Size(460, 140).CenterAt(Anchor::Bottom, {0, -84}), 4);
}

void AddIdleState(Node& stage, ChestOpener& opener) {
    opener.idleObject = stage.AddChild("Idle").Fill();
    // One flat silhouette, so that nothing behind it shows through and no part of it looks darker than
    // another.
    kit::Icon(*opener.idleObject, "Ghost", "chests/ghost", 440).GetNode().SetPosition({0, -96});
    Node& caption = AddCaption(*opener.idleObject).SetPosition({0, -20});
    kit::Label(caption, "Heading", Term("Chest opener empty"), kit::kOutlined.Sized(52));
    opener.idleHint = kit::Label(caption, "Hint", Term("Chest opener hint"), kit::kNote.Sized(36)).GetNode();
}

void AddOpener(Node& column, float minutesPerAd) {
    // A tall screen shows the chest larger.
    const float scale = 1 + kit::TallScreenExtra() / kTallGrowth;
    // With 600 of extra height the scale is 1.5 and the stage is 1350 high, so it takes 450 of the
    // 600. The slots take an eighth, 75, and the rest is left to the spacers.
    Node& stage = kit::Enlarged(column, "Opener", {kPageWidth, kStageHeight * scale}, scale);
    ChestOpener& opener = stage.Add<ChestOpener>();
    kit::Icon(stage, "Glow", "chests/glow", 1000)
        .SetSoft(true)
        .SetColor(kit::kLilac.WithAlpha(0.5f))
        .GetNode()
        .SetPosition({0, -90});
    stage.AddChild("Pedestal").Size(760, 280).SetPosition({0, 136}).Add<Image>("chests/pedestal");
    AddTimerState(stage, opener);
    AddReadyState(stage, opener);
    AddIdleState(stage, opener);

    // An empty opener answers a tap with where chests come from.
    kit::AsButton(*opener.idleObject, [] { HomeChrome::ShowToast("Chest opener idle tap"); }).sinks = false;
    // Marks where the chest rests and also takes taps there. It is added after the three states,
    // so it lies above them.
    opener._chestPosition = stage.AddChild("Place").Size(kChestSide).SetPosition({0, -120});
    // Idle answers with the toast. The timer and ready states both go to OnChestOpenClick, the
    // same method the Open button calls, so telling a running timer from a finished one is left to
    // the opener.
    kit::AsButton(*opener._chestPosition, Guard(opener, [&opener] {
        opener.idleObject->IsActiveSelf() ? HomeChrome::ShowToast("Chest opener idle tap")
                                          : opener.OnChestOpenClick();
    }));
    // The middle point of the flight, 400 above the resting place, which makes the chest arrive in
    // an arc from above.
    opener._chestAnimationMidPosition = stage.AddChild("Apex").SetPosition({0, -520});
    opener.chestTemplate = BuildChest;
    opener.chestPosition = Ease::InOut;
    opener.chestScale = Ease::OutBack;
    // A speed is the inverse of a duration: progress that grows by 1 / 0.7, about 1.43, per second
    // reaches 1 after 0.7 seconds.
    opener._chestAnimationSpeed = 1 / kFlyInTime;
    opener.timeDeductionInMinutes = minutesPerAd;
}

Node& AddSlotCaption(Node& parent, std::string name, const char* term, const TextStyle& style) {
    return kit::Label(parent, std::move(name), Term(term), style).GetNode().Size(212, 48);
}

Slots& AddSlot(Node& row, int index) {
    // The slots share the width of the row and grow a little on tall screens: 600 of extra height
    // makes them 415 high instead of 340.
    Node& node = row.AddChild("Slot" + std::to_string(index)).Size(kFill, 340 + kit::TallScreenExtra() / 8);
    Slots& slot = node.Add<Slots>();
    kit::AsButton(node, Bind(slot, &Slots::OnUnLockedSlotButtonClick));
    slot.slotIndex = index;
    slot._emptySlotBase = Box{.radius = 36,
                              .top = kit::kNight.WithAlpha(0.45f),
                              .border = 5,
                              .borderColor = kit::kFrame.WithAlpha(0.6f)};
    slot._filledSlotBase = kit::Face(Tone::Frame);
    // Starts with the empty look. The filled look is only stored, so the slot can swap the two
    // when a chest comes or goes.
    slot._slotBase = node.Add<Image>(slot._emptySlotBase);

    // The captions, picture, timer and lock cover for the different slot states are built together
    // and left active here. The slot keeps references to them so that it can show the ones that
    // fit.
    slot._lockedText = AddSlotCaption(node, "Unlock", "Chest slot unlock", kit::kOutlined.Sized(34))
                           .At(Anchor::Top, {0, 18});
    slot.chestImage = kit::Icon(node, "Chest", {}, 216);
    slot.chestImage->GetNode().SetPosition({0, -14});
    slot._chestTimerText = kit::Label(node, "Time", {}, kit::kOutlined.Sized(38).Colored(kit::kSunny));
    slot._chestTimerText->GetNode().At(Anchor::Bottom, {0, -26});
    slot._emptyText = AddSlotCaption(node, "Empty", "Chest slot empty", kit::kNote);

    slot._lockedBackground = kit::Backdrop(node, "Locked", kit::Flat(kit::kNight.WithAlpha(0.5f))).GetNode();
    // The cover is a button of its own, so a tap on a locked slot shows a hint instead of reaching
    // the slot's handler.
    kit::AsButton(*slot._lockedBackground, [] { HomeChrome::ShowToast("Chest slot extra hint"); });
    kit::Icon(*slot._lockedBackground, "Lock", "icons/lock", 96)
        .GetNode()
        .SetPosition({0, -30})
        .SetAlpha(0.8f);
    AddSlotCaption(*slot._lockedBackground, "Label", "Chest slot extra", kit::kNote.Sized(32))
        .SetPosition({0, 60});
    return slot;
}

}  // namespace

void AddChestPage(Node& page, Node& popups) {
    const ChestTuning tuning = ChestTuning::Load();
    ChestSystemView& view = page.Add<ChestSystemView>();
    Node& column = AddPageColumn(page);
    kit::Label(column, "Title", Term("Chest page title"), kit::kTitle.Sized(76));
    kit::Spacer(column);
    AddOpener(column, tuning.timeDeductionInMinutes);
    kit::Spacer(column);

    Node& row = kit::Row(column, "Slots", {.spacing = 20}).Size(kFill, kFit);
    // Slots are added in index order, so a slot's slotIndex equals its position in view.slots,
    // provided that list was empty.
    for (int index = 0; index < kMaxSlots; ++index)
        view.slots.emplace_back(AddSlot(row, index));
    kit::Label(column, "Hint", Term("Chest page hint"), kit::kNote);
    view.developerButton =
        kit::IconButton(page, "AddChest", "icons/plus", Tone::Muted, Bind(view, &ChestSystemView::AddChest))
            .node;

    // The popups go under the scene's shared popups node and not under the page, which clips its
    // content and moves with the pager.
    AddChestInfoPopup(popups, tuning.unlockCostInSeconds);
    AddChestReveal(popups);
    AddSlotOffer(popups);
}

}  // namespace Zuvo::Dadova
