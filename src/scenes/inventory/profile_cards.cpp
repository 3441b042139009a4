/*
 * Builds the profile badge and the mini profile popup, along with the statistic tiles and tabs
 * that the full profile screen uses too. Each builder lays out its nodes and stores references to
 * them in a view component. AddMiniProfile combines the shared pieces: it makes two pages of equal
 * height, then a tab for each.
 */
#include "scenes/inventory/profile_cards.h"

#include "inventory/profile/mini_player_profile_view.h"
#include "inventory/profile/player_profile_button.h"
#include "scenes/inventory/portrait.h"
#include "scenes/inventory/screens.h"

namespace Zuvo::Dadova {

using namespace PlayerProfile;

Node& AddStatisticsGrid(Node& parent, Vec2 cell) {
    return kit::Grid(parent, "Statistics", {.columns = 2, .cell = cell, .spacing = {18, 18}});
}

// The term names the cell and also picks its caption: "WinRate" looks up "Stat WinRate". A new
// statistic therefore needs a text under that key. The returned value starts blank, for the
// caller's view to fill.
Text& AddStatistic(Node& grid, const std::string& term, Sprite icon, bool isStacked) {
    if (isStacked) {
        Node& cell = kit::AsWell(kit::Column(grid, term, {.spacing = 4, .padding = {20, 12}}));
        kit::Icon(cell, "Icon", icon, 104);
        kit::Label(cell, "Name", Term("Stat " + term), kit::kHeading.Sized(40)).GetNode().Size(kFill, kFit);
        return kit::Label(cell, "Value", {}, kit::kStrong.Sized(72));
    }
    Node& cell =
        kit::AsWell(kit::Row(grid, term, {.spacing = 16, .padding = {20, 0}, .along = Align::Start}));
    kit::Icon(cell, "Icon", icon, 76);
    Node& words = kit::Column(cell, "Words", {.spacing = -6, .across = Align::Start}).Size(kFill, kFit);
    kit::Label(words, "Name", Term("Stat " + term), kit::kHeading.Sized(33));
    return kit::Label(words, "Value", {}, kit::kStrong.Sized(56));
}

// The page must exist before its tab, because the returned Tab ties the two together. The name is
// part of a text key as well: "Stats" looks up "Profile tab Stats".
Tab AddTab(Node& row, const std::string& name, Node& page, Action action) {
    Toggle& button = kit::Choice(row, name + "Tab", Term("Profile tab " + name)).toggle;
    button.onClick.Subscribe(std::move(action));
    return {page, button};
}

Node& AddProfileBadge(Node& parent) {
    Node& node = parent.AddChild("Profile").Size(620, 200);
    PlayerProfileButton& badge = node.Add<PlayerProfileButton>();
    kit::AsPill(node.AddChild("Plate").Fill({90, 22, 0, 22}));
    const PortraitParts portrait = AddPortrait(node, "Portrait", 212);
    // The portrait is centred 92 from the left, so it spans -14 to 198 and overlaps the plate,
    // which starts at 90. The name begins at 204 and ends at 514, just short of the flag at 518.
    portrait.node.CenterAt(Anchor::Left, {92, 0});
    // The field takes only the Portrait part, so the node is placed through `portrait` itself.
    badge.portrait = portrait;

    badge._playerNameText = kit::Label(node, "Name", {}, kit::kOutlined.Sized(50).Aligned(TextAlign::Left));
    badge._playerNameText->GetNode().Size(310, 64).At(Anchor::Left, {204, -26});
    badge._levelNameText = kit::Label(node, "Title", {}, kit::kNote.Aligned(TextAlign::Left));
    badge._levelNameText->GetNode().Size(310, 44).At(Anchor::Left, {206, 32});
    badge.contryFlagImage = kit::Icon(node, "Flag", {}, 76);
    badge.contryFlagImage->GetNode().At(Anchor::Right, {-26, 0});
    return node;
}

void AddMiniProfile(Node& popups) {
    auto [card, body] = kit::Dialog<MiniPlayerProfileView>(popups, "MiniProfile", "", {.width = 980});
    card._playerNameText = kit::GetTitle(body);
    // The row is made before the pages to stand above them, though its tabs can only be added once
    // the pages exist.
    Node& tabs = kit::Row(body, "Tabs").Size(kFill, kFit);

    constexpr float kPageHeight = 500;
    Node& profile = kit::Column(body, "Profile", {.spacing = 8}).Size(kFill, kPageHeight);
    const PortraitParts portrait = AddPortrait(profile, "Portrait", 296);
    card.portrait = portrait;
    card._contryFlagImage = kit::Icon(portrait.node, "Flag", {}, 110);
    card._contryFlagImage->GetNode().CenterAt(Anchor::BottomRight, {-24, -64});
    Node& level = kit::Row(profile, "Rank", {.spacing = 16});
    card._levelText = AddLevelStar(level, 128);
    card._signatureText = kit::Label(level, "Title", {}, kit::kStrong);

    // Three rows and two gaps of 18 fill the page height exactly, 3 * 154.67 + 36 = 500, so the
    // dialog keeps its size when the tab changes.
    Node& stats = AddStatisticsGrid(body, {409, (kPageHeight - 36) / 3});
    card._totalEarningText = AddStatistic(stats, "TotalEarnings", "icons/coins");
    card._currentGoldText = AddStatistic(stats, "currentGold", "icons/coin");
    card._twoPlayerWinText = AddStatistic(stats, "TwoPlayerWins", "emoji:⚔️");
    card._fourPlayerWinText = AddStatistic(stats, "FourPlayerWins", "emoji:👑");
    card._teamWinText = AddStatistic(stats, "TeamWins", "emoji:🤝");
    card._winStreakText = AddStatistic(stats, "WinStreak", "emoji:🔥");

    card._profileTab =
        AddTab(tabs, "Profile", profile, Bind(card, &MiniPlayerProfileView::OnProfileTabClick));
    card._statsTab = AddTab(tabs, "Stats", stats, Bind(card, &MiniPlayerProfileView::OnStatsTabClick));
    // Both tabs are set, so that the popup starts with exactly one of them chosen.
    card._profileTab.SetChosen(true);
    card._statsTab.SetChosen(false);
}

}  // namespace Zuvo::Dadova
