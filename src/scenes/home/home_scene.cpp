/*
 * Assembles the Home scene from pieces built elsewhere: kept managers, background, pager with its
 * four pages, tab bar, top bar, popups, effects and toast, then the back handler and the entry
 * manager. The order follows what the pieces hand to one another. The tab bar comes before the
 * pager settings and the reward effects that refer to it, and the popups node comes before the
 * pages, because the chest and collection pages put their own popups there.
 */
#include "scenes/home/home_scene.h"

#include "core/constants.h"
#include "core/shell/back_handler.h"
#include "core/shell/scene_handler.h"
#include "scenes/common/common_popups.h"
#include "scenes/events/events.h"
#include "scenes/inventory/screens.h"
#include "scenes/inventory/services.h"
#include "scenes/kit/dialog.h"
#include "scenes/match/match_scene.h"
#include "scenes/match/rule_popups.h"
#include "scenes/online/online.h"
#include "scenes/popups/popups.h"
#include "scenes/scenes.h"
#include "scenes/tutorials/tutorials.h"
#include "screens/common/animation_handler.h"
#include "screens/home/bottom_bar.h"
#include "screens/home/home_scene_manager_initilizer.h"
#include "screens/home/screen_pager.h"
#include "screens/top_bar/count_animation.h"
#include "screens/top_bar/ui_reward_updater.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kGlideRate = 13;

void AddKeptManagers(Node& scene) {
    // These managers go under the kept node. AnimationHandler, BackHandler and the entry manager
    // are added to the scene itself.
    Node& kept = AddKeptLibrary(scene, Constants::HOME_SCENE);
    AddInventoryServices(kept);
    AddTutorialManager(kept);
    AddManager<UIRewardUpdater>(kept, "UIRewardUpdater");
    AddManager<CountAnimation>(kept, "CountAnimation");
    AddManager<SceneHandler>(kept, "SceneHandler").loader = kit::AddLoader(kept);
    AddMatchServices(kept);

    AddOnlineServices(kept);

    AddEventManagers(kept);
}

// A page covers the screen, and keeps clear of kit::kTopBarHeight and kit::kTabBarHeight by itself.
Node& AddPage(ScreenPager& pager, Node& strip, std::string name) {
    // Registers the page and returns it in one step, so the order of the calls decides its index
    // in Screens. Clipping stops a page from drawing over its neighbor in the strip.
    return *pager.Screens.emplace_back(strip.AddChild(std::move(name)).Size(1080, kFill).SetClips(true));
}

// The pages come in the same order as the tabs in AddTabBar: Events, Home, Chest, Collection. A
// new page needs its tab at the same place.
void AddPages(ScreenPager& pager, Node& popups) {
    Node& strip = kit::Row(pager.GetNode(), "Pages", {}).Size(kFit, kFill);
    pager.GetNode().Add<ScrollView>(strip, Axis::Horizontal);

    AddEventsPage(AddPage(pager, strip, "EventsPage"));

    AddHomePage(AddPage(pager, strip, "HomePage"));

    AddChestPage(AddPage(pager, strip, "ChestPage"), popups);
    AddCollectionPage(AddPage(pager, strip, "CollectionPage"), popups);
}

void AddPopups(Node& popups) {
    AddOfflineSetUp(popups);
    AddResumePopup(popups);
    AddSettingPopups(popups, true);
    AddRulePopups(popups);

    AddOnlineSetUps(popups);
    AddConnectionViews(popups);

    AddProfilePopups(popups);

    AddEventViews(popups);

    AddNoAdsPopup(popups);
    AddBufferingView(popups);
}

}  // namespace

void BuildHomeScene(Node& scene) {
    AddKeptManagers(scene);
    AddManager<AnimationHandler>(scene, "AnimationHandler");
    kit::Ground(scene);

    // The carousel starts inactive and nothing in this function turns it on. The back handler and
    // the entry manager both receive it below.
    Node& carousel = scene.AddChild("Carousel").Fill().SetActive(false);
    ScreenPager& pager = carousel.AddChild("Pager").Fill().Add<ScreenPager>();
    BottomBar& tabBar = AddTabBar(scene);
    pager.bottomButtonAnimation = tabBar;
    pager._canvasRectTransform = scene;
    pager.resetSpeed = kGlideRate;
    AddTopBar(scene);

    Node& popups = scene.AddChild("Popups").Fill();
    AddPages(pager, popups);
    AddPopups(popups);
    // Takes the last tab as the place where collected items go, so Collection has to stay the last
    // tab added.
    AddRewardEffects(scene, *tabBar._botamTabsList.back().tabIconRectTransform);
    AddHomeTutorialView(scene);
    kit::AddToast(scene);

    BackHandler& back = AddManager<BackHandler>(scene, "BackHandler");
    back.QuitGamePopup = AddExitPopup(popups);
    back.screenCarouselCanvas = carousel;
    AddManager<HomeSceneManagerInitilizer>(scene, "Entry").screenCarousel = carousel;
}

}  // namespace Zuvo::Dadova
