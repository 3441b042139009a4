#include "core/lookup.h"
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

using Flag = bool HomeTutorialViewData::*;

// Above every popup and lifted counter: the dark, then the real control, then its highlight.
constexpr int kDarkOrder = 10, kControlLift = 11, kHighlightOrder = 6;
constexpr float kPopupTime = 0.4f;

HomeTutorial& AddTutorial(TutorialManager& manager, const std::string& name) {
    auto& tutorial = AddManager<HomeTutorial>(manager.GetNode(), name);
    tutorial.tutorialId = tutorial.tutorialName = name;
    manager.tutorials.emplace_back(tutorial);
    return tutorial;
}

HomeTutorialStep& AddStep(HomeTutorial& tutorial, Flag highlight, std::function<Ref<Button>()> findControl) {
    auto& step = AddManager<HomeTutorialStep>(tutorial.GetNode(), "Step");
    step.waitForStartStep = kPopupTime;
    step.homeTutorialData.canShowBlackBG = step.homeTutorialData.canUseTouchBlockerTransparent = true;
    step.homeTutorialData.*highlight = true;
    step.findControl = std::move(findControl);
    tutorial.tutorialSteps.emplace_back(step);
    return step;
}

Action ShowPage(ScreenTab page) {
    return [page] { InScene<BottomBar>().RedirectTo(page); };
}

void AddFirstPublicMatch(TutorialManager& manager) {
    HomeTutorial& tutorial = AddTutorial(manager, "FirstPublicMatch");
    AddStep(tutorial, &HomeTutorialViewData::canHighLightTwoAndFourButton, [] { return InScene<HomeView>().twoFourPlayerButton; })
        .prepare = ShowPage(ScreenTab::Home);
    // PENDING(lead): the start button
}

void AddFirstChest(TutorialManager& manager) {
    AddTutorial(manager, "FirstChest");
    // PENDING(lead): the chest steps
}

// It takes the size of the control beneath it; the sentence stands above that.
Node& AddHighlight(HomeTutorialView& view, std::string name, const std::string& term, float cardHeight) {
    Node& highlight = view.GetNode().AddChild(std::move(name)).SetSortingOrder(kHighlightOrder).SetActive(false);
    kit::AsButton(highlight, Bind(view, &HomeTutorialView::OnBtnClick)).sinks = false;
    const Box ring{.radius = 56, .top = kClear, .border = 9, .borderColor = kit::kSunny};
    kit::Backdrop(highlight, "Ring", ring, {-16, -16, -16, -22});
    AddPointingHand(highlight, {0.72f, 0.7f});
    Node& holder = highlight.AddChild("Coach");
    AddCoachCard(holder, Term(term));
    holder.Add<Animator>().AddDefaultClip({"Place", 1, [cardHeight](Node& node, float) { node.SetWorldPosition({540, node.GetParent()->GetWorldRect().min.y - cardHeight}); }});
    return highlight;
}

}  // namespace

void AddTutorialManager(Node& kept) {
    auto& manager = AddManager<TutorialManager>(kept, "TutorialManager");
    AddFirstPublicMatch(manager);
    AddFirstChest(manager);
}

void AddHomeTutorialView(Node& scene) {
    Node& node = scene.AddChild("HomeTutorial").Fill().SetSortingOrder(kDarkOrder).SetActive(false);
    auto& view = node.Add<HomeTutorialView>();
    // Also above the lifted control, which only its highlight may press.
    node.AddChild("Shield").Fill().SetBlocksTaps(true).SetSortingOrder(kHighlightOrder);
    view.controlLift = kControlLift;
    view.blackBgGO = kit::Backdrop(node, "Dark", Box{.top = kit::kNight.WithAlpha(0.7f)}).GetNode();
    view.touchBlockerTransparent = node.AddChild("Blocker").Fill().SetBlocksTaps(true);
    view.twoAndFourButtonHighLightGO = AddHighlight(view, "TwoAndFour", "Tutorial tap play", 190);
    view.playButtonHighLightGo = AddHighlight(view, "Begin", "Tutorial tap start", 190);
    view.chestSlotHighLightGo = AddHighlight(view, "ChestSlot", "Tutorial tap slot", 190);
    view.chestHighLightGo = AddHighlight(view, "UnlockingChest", "Tutorial tap chest", 190);
    view.chestOpenButtonHighLightGo = AddHighlight(view, "OpenNow", "Tutorial tap free", 190);
    view.chestOpenHighLightGo = AddHighlight(view, "ReadyChest", "Tutorial tap open", 190);

    const kit::AmountParts price = kit::Amount(*view.chestOpenButtonHighLightGo, "Price", "icons/gem", {}, kit::kOutlined);
    view.chestOpenPriceText = price.label;
}

}  // namespace Zuvo::Dadova
