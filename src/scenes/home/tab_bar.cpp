/*
 * Builds the bar at the bottom of the Home scene: a background, a selector plate and four tabs. A
 * tap passes the tab's ScreenTab value to BottomBar, which also gets the parts of each tab in a
 * list, along with sizes and positions to work with. The order of the AddTab calls matters,
 * because the chest dot and the reward effects both find their tab as the last entry in that list.
 */
#include "scenes/home/home_scene.h"
#include "scenes/kit/controls.h"
#include "screens/home/bottom_bar.h"

namespace Zuvo::Dadova {
namespace {

void AddTab(BottomBar& bar, Node& tabs, ScreenTab screen, const std::string& name, Sprite icon) {
    Node& tab = tabs.AddChild(name);
    kit::AsButton(tab, Bind(bar, &BottomBar::OnTabClick, static_cast<int>(screen)));
    Node& container = tab.AddChild("Holder");
    Node& picture = kit::Icon(container, "Icon", icon, 0).GetNode();
    Text& caption = kit::Label(container, "Label", Term("Tab " + name), kit::kOutlined.Sized(40));
    caption.GetNode().SetPosition({0, 96});
    // The values are given by position, so they have to follow the field order of the list's entry
    // type.
    bar._botamTabsList.push_back({name, caption, container, tab, picture});
}

}  // namespace

BottomBar& AddTabBar(Node& scene) {
    Node& node =
        scene.AddChild("TabBar").Size(kFill, kit::kTabBarHeight).At(Anchor::Bottom).SetBlocksTaps(true);
    node.Add<Image>(Box{.top = Color::Rgb(0x33208a), .bottom = Color::Rgb(0x1a0e52)});
    node.AddChild("Edge").Size(kFill, 6).At(Anchor::Top).Add<Image>(Box{.top = kit::kFrame});

    BottomBar& bar = node.Add<BottomBar>();
    bar._bottomBarRectTransform = node;
    bar._canvasRectTransform = scene;
    bar._defaultIconSize = 112;
    bar._activeIconSize = 144;
    bar._defaultContainerPositionY = -4;
    // Its lower corners lie below the screen.
    Node& selector = node.AddChild("Selector").Size(0, kit::kTabBarHeight + 110).At(Anchor::Top, {0, -40});
    // The plate rises 40 above the bar and is 110 taller than it, so it reaches 70 below the bar's
    // lower edge. That is more than its corner radius of 44. Its width is 0 until the bar sets
    // one.
    selector.Add<Image>(kit::Face(Tone::Frame, 44));
    bar._tabSelectorRectTransform = selector;

    Node& tabs = kit::Row(node, "Tabs", {}).Fill();
    AddTab(bar, tabs, ScreenTab::Events, "Events", "emoji:🏆");
    AddTab(bar, tabs, ScreenTab::Home, "Home", "emoji:🏠");
    AddTab(bar, tabs, ScreenTab::Chest, "Chest", "chests/common");
    // Has to come right after the Chest tab is added: one more AddTab before it would move the dot
    // to another tab.
    bar.chestNotificationIcon =
        kit::Badge(*bar._botamTabsList.back().tabIconRectTransform, "Dot").GetNode().GetParent();
    bar.chestNotificationIcon->SetActive(false);
    AddTab(bar, tabs, ScreenTab::Collection, "Collection", "dice/classic");
    return bar;
}

}  // namespace Zuvo::Dadova
