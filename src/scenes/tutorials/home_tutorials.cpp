/*
 * Defines the tutorials shown on the home screens and builds the view that draws them. A tutorial
 * is a list of steps, and each step names one highlight by a flag and carries a function that
 * finds the real control. The manager with the steps sits on the kept node while the view belongs
 * to the scene, so the steps look up their controls when asked instead of holding references from
 * the start. The view lifts the control above the dark and lays over it a highlight that takes the
 * tap.
 */
#include "core/lookup.h"
#include "engine/core/scenes.h"
#include "inventory/chests/chest.h"
#include "inventory/chests/chest_opener.h"
#include "inventory/chests/chest_system_view.h"
#include "inventory/chests/info_popup.h"
#include "inventory/chests/slots.h"
#include "online/set_up/public_match_views.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/scenes.h"
#include "scenes/tutorials/coach.h"
#include "scenes/tutorials/tutorials.h"
#include "screens/home/bottom_bar.h"
#include "screens/home/home_view.h"
#include "screens/tutorials/home_tutorial.h"
#include "screens/tutorials/tutorial_manager.h"

namespace Zuvo::Dadova {
namespace {

using namespace ChestSystem;
using Flag = bool HomeTutorialViewData::*;

// Above every popup and lifted counter: the dark, then the real control, then its highlight.
constexpr int kDarkOrder = 10, kControlLift = 11, kHighlightOrder = 6;
// Waiting times given to the steps, so that a popup or a flying chest can arrive before it is
// pointed out.
constexpr float kPopupTime = 0.4f, kChestFlightTime = 1;
constexpr float kCoachDistance = 190;

// The id and the name are the same text. The manager's list keeps the order in which the tutorials
// are added.
HomeTutorial& AddTutorial(TutorialManager& manager, const std::string& name) {
    auto& tutorial = AddManager<HomeTutorial>(manager.GetNode(), name);
    tutorial.tutorialId = tutorial.tutorialName = name;
    manager.tutorials.emplace_back(tutorial);
    return tutorial;
}

// The returned step can still be adjusted by the caller, which is how some steps get a prepare
// action or a longer wait.
HomeTutorialStep& AddStep(HomeTutorial& tutorial, Flag highlight, std::function<Ref<Button>()> findControl) {
    auto& step = AddManager<HomeTutorialStep>(tutorial.GetNode(), "Step");
    step.waitForStartStep = kPopupTime;
    step.homeTutorialData.canShowBlackBG = step.homeTutorialData.canUseTouchBlockerTransparent = true;
    // The flag is a pointer to a member, so this sets the one bool that the caller chose, for
    // instance canHighLightChest.
    step.homeTutorialData.*highlight = true;
    // A function and not a button, because the control may not exist yet, or may be missing; some
    // of the finders return null then.
    step.findControl = std::move(findControl);
    tutorial.tutorialSteps.emplace_back(step);
    return step;
}

Action ShowPage(ScreenTab page) {
    // The page is captured by value because the action runs after this function has returned.
    return [page] { InScene<BottomBar>().RedirectTo(page); };
}

void AddFirstPublicMatch(TutorialManager& manager) {
    HomeTutorial& tutorial = AddTutorial(manager, "FirstPublicMatch");
    AddStep(tutorial, &HomeTutorialViewData::canHighLightTwoAndFourButton, [] {
        return InScene<HomeView>().twoFourPlayerButton;
    }).prepare = ShowPage(ScreenTab::Home);
    AddStep(tutorial, &HomeTutorialViewData::canHighLightPlayButton,
            [] { return InScene<TwoFourPlayerView>()._startButton; });
}

// Gives the first slot that holds a chest, in slot order. The result is null when the slots are
// empty and also while another chest is in process, even if there are full slots.
Ref<Button> FindFullSlot() {
    if (InScene<ChestOpener>().isChestInProcess)
        return nullptr;
    for (const auto& slot : InScene<ChestSystemView>().slots) {
        if (slot->GetChestType() != ChestType::None)
            return slot->GetNode().Get<Button>();
    }
    return nullptr;
}

// The same place in the opener shows a locked chest and later an unlocked one. The parameter says
// which of the two the step waits for, so a chest in the other state counts as not found.
Ref<Button> FindChestInOpener(bool unlocked) {
    const auto& opener = InScene<ChestOpener>();
    const bool isThere =
        opener.activeChestData && opener.activeChest && opener.activeChest->IsUnlocked == unlocked;
    // The two pointers are tested before IsUnlocked is read, so an empty opener gives null here
    // instead of a failed access.
    return isThere ? opener._chestPosition->Get<Button>() : nullptr;
}

void AddFirstChest(TutorialManager& manager) {
    HomeTutorial& tutorial = AddTutorial(manager, "FirstChest");
    // The four steps follow one chest: tap its slot, tap the locked chest in the opener, pay to
    // open it, tap the unlocked chest. Each step's control appears as a result of the step before
    // it.
    AddStep(tutorial, &HomeTutorialViewData::canHighLightChestSlot, FindFullSlot).prepare =
        ShowPage(ScreenTab::Chest);
    AddStep(tutorial, &HomeTutorialViewData::canHighLightChest, [] {
        return FindChestInOpener(false);
    }).waitForStartStep = kChestFlightTime;
    // The view keeps the price label and not the button, so the button is found by going up from
    // the label.
    AddStep(tutorial, &HomeTutorialViewData::canHighLightChestOpenButton,
            [] { return InScene<InfoPopup>()._requiredGemsToUnlock->GetNode().GetInParents<Button>(); });
    AddStep(tutorial, &HomeTutorialViewData::canHighLighOpenChest, [] { return FindChestInOpener(true); });
}

// The sentence keeps to the middle of the screen, above its control or, for one high up, below it. One that
// would hide what the player should read above the control goes below it where the screen has room.
class CoachPlace : public Component {
public:
    bool prefersBelow = false;

    void OnLateUpdate() override {
        // The parent is the highlight, which has the size of the control. Its rectangle is read
        // again on each late update, so the coach follows when the control moves.
        const Rect control = GetNode().GetParent()->GetWorldRect();
        // For a control from y 1000 to 1150, above is 1000 - 190 = 810 and below is 1150 + 266 =
        // 1416. The larger distance below leaves room for the hand, which hangs down from the
        // control.
        const float above = control.min.y - kCoachDistance,
                    below = control.GetMax().y + kCoachDistance * 1.4f;
        const bool fitsAbove = control.min.y > kCoachDistance * 2 + kit::kTopBarHeight;
        // In the same example the canvas must be taller than 1416 + 133 = 1549 for the card to fit
        // below.
        const bool fitsBelow = below + kCoachDistance * 0.7f < GetCanvasSize().y;
        // A lack of room above decides alone: the card then goes below even if it does not fit
        // there. The preference counts only when there is room below.
        const bool goesBelow = (prefersBelow && fitsBelow) || !fitsAbove;
        GetNode().SetWorldPosition({GetCanvasSize().x / 2, goesBelow ? below : above});
    }
};

// It takes the size of the control beneath it.
Node& AddHighlight(HomeTutorialView& view, std::string name, const std::string& term,
                   bool coachBelow = false) {
    Node& highlight =
        view.GetNode().AddChild(std::move(name)).SetSortingOrder(kHighlightOrder).SetActive(false);
    // The highlight takes the tap itself and passes it to the view, so the real control beneath it
    // does not receive it directly.
    kit::AsButton(highlight, Bind(view, &HomeTutorialView::OnBtnClick)).sinks = false;
    const Box ring{.radius = 56, .top = kClear, .border = 9, .borderColor = kit::kSunny};
    // Negative insets push the ring outside the control, so that the border does not cover its
    // edge.
    kit::Backdrop(highlight, "Ring", ring, {-16, -16, -16, -22});
    AddPointingHand(highlight, {0.8f, 0.7f});
    CoachPlace& coach = highlight.AddChild("Coach").Add<CoachPlace>();
    coach.prefersBelow = coachBelow;
    AddCoachCard(coach.GetNode(), Term(term));
    return highlight;
}

// A face that covers the real button, with a price of its own.
Text& AddFreePrice(Node& highlight) {
    Node& face = kit::Row(highlight, "Face", {.spacing = 14, .padding = {0, 0, 0, 12}}).Fill();
    // The face is added after the ring, the hand and the coach, so it has to be moved to the front
    // of the child list to lie beneath them.
    face.SetSiblingIndex(0);
    face.Add<Image>(kit::Face(Tone::Go, 40));
    kit::Label(face, "Label", Term("Chest open now"), kit::kOutlined.Sized(52));
    return kit::Amount(face, "Price", "icons/gem", {}, kit::kOutlined.Sized(52)).label;
}

}  // namespace

void AddTutorialManager(Node& kept) {
    // The manager comes first, since each tutorial is created as a child of its node.
    auto& manager = AddManager<TutorialManager>(kept, "TutorialManager");
    AddFirstPublicMatch(manager);
    AddFirstChest(manager);
}

void AddHomeTutorialView(Node& scene) {
    // The view and its highlights start inactive, so nothing is dimmed or blocked before a step is
    // shown.
    Node& node = scene.AddChild("HomeTutorial").Fill().SetSortingOrder(kDarkOrder).SetActive(false);
    auto& view = node.Add<HomeTutorialView>();
    // Also above the lifted control, which only its highlight may press.
    node.AddChild("Shield").Fill().SetBlocksTaps(true).SetSortingOrder(kHighlightOrder);
    // The lift of 11 exceeds this node's order of 10, which brings the control over the dark. The
    // highlights have the smaller number 6 but are nested in this node, so they still come out on
    // top.
    view.controlLift = kControlLift;
    view.blackBgGO = kit::Backdrop(node, "Dark", Box{.top = kit::kNight.WithAlpha(0.7f)}).GetNode();
    view.touchBlockerTransparent = node.AddChild("Blocker").Fill().SetBlocksTaps(true);
    view.twoAndFourButtonHighLightGO = AddHighlight(view, "TwoAndFour", "Tutorial tap play");
    // Below the Start button, so that the entry fee and the prize above it stay in sight.
    view.playButtonHighLightGo = AddHighlight(view, "Begin", "Tutorial tap start", true);
    view.chestSlotHighLightGo = AddHighlight(view, "ChestSlot", "Tutorial tap slot");
    view.chestHighLightGo = AddHighlight(view, "UnlockingChest", "Tutorial tap chest");
    view.chestOpenButtonHighLightGo = AddHighlight(view, "OpenNow", "Tutorial tap free", true);
    view.chestOpenHighLightGo = AddHighlight(view, "ReadyChest", "Tutorial tap open");
    // The free price goes on the highlight stored two lines above, so that field has to be set
    // first.
    view.chestOpenPriceText = AddFreePrice(*view.chestOpenButtonHighLightGo);
}

}  // namespace Zuvo::Dadova
