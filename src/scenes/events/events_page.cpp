/*
 * Describes the four leaderboard events and builds the Events page that holds their cards.
 * DescribeLeaderboards returns a data object in which each event carries its texts, its sprites
 * and a builder, and that builder calls AddTile with the same details. AddEventsPage lays out the
 * page around two empty containers, one for joined and one for upcoming events, and makes no card
 * itself. The widgets reach EventButton and EventView through the fields assigned here.
 */
#include "core/enum_name.h"
#include "events/leaderboard/event_view.h"
#include "events/leaderboard/leader_board_assets.h"
#include "scenes/events/events.h"
#include "scenes/kit/controls.h"

namespace Zuvo::Dadova {
namespace {

using namespace NewLeaderboard;
using PlayerProfile::LeaderBoardStatsTypes;

// The banner keeps its drawing's shape; the foot below it, which says what scores, takes the card's height.
constexpr float kTileWidth = 1000, kBannerHeight = 312, kFootHeight = 150, kFootOverlap = 48;
// Where the words begin, to the right of the picture.
constexpr float kTextLeft = 300;

// A taller screen gives each card more of its height.
float GetFootHeight() {
    // AddTile calls this for the tile, the foot and the rule text, so the three grow together.
    // With no extra height it returns 150, and a card is 312 + 150 = 462 tall.
    return kFootHeight + kit::TallScreenExtra() / 10;
}

Node& AddTag(Node& parent, std::string name) {
    return kit::AsPill(kit::Row(parent, std::move(name), {.spacing = 10, .padding = {22, 0}}).Size(kFit, 68));
}

EventButton& AddTile(Node& parent, const LeaderBoardEventDetails& look) {
    Node& node = parent.AddChild("Tile").Size(kTileWidth, kBannerHeight + GetFootHeight());
    auto& tile = node.Add<EventButton>();
    // What scores, so that a card says what the event asks of the player.
    Node& foot =
        node.AddChild("Foot").Size(kTileWidth - 40, GetFootHeight() + kFootOverlap).At(Anchor::Bottom);
    // The foot is 48 taller than the space below the banner, so its upper corners, rounded by 40,
    // fall inside the strip that the banner overlaps.
    foot.Add<Image>(Box{.radius = 40, .top = kit::kPanel, .bottom = kit::kPanelShade, .shadow = 6});
    // Sized without the overlap, to keep the words below the banner: with a foot of 150 the text
    // is 130 tall and raised by 10, which leaves 10 above and below.
    kit::Paragraph(foot, "Rule", Term(look.eventRule), kit::kBody.Sized(36))
        .GetNode()
        .Size(kTileWidth - 120, GetFootHeight() - 20)
        .At(Anchor::Bottom, {0, -10});
    Node& banner = node.AddChild("Banner").Size(kTileWidth, kBannerHeight).At(Anchor::Top);
    banner.Add<Image>(look.eventBannerSprite);
    // The whole card is the button; the info button further down is a child with a handler of its
    // own.
    tile.eventButton = kit::AsButton(node, Bind(tile, &EventButton::OnEventButtonClick));
    tile.eventButton->turnsGrey = false;
    kit::Icon(banner, "Picture", look.eventScoreSprite, 160).GetNode().CenterAt(Anchor::Left, {156, -8});

    tile.eventNameText = kit::Label(node, "Name", Term(look.eventName), kit::kTitle.Aligned(TextAlign::Left));
    tile.eventNameText->GetNode().Size(560, 80).At(Anchor::TopLeft, {kTextLeft, 22});
    const TextStyle small = kit::kOutlined.Sized(38);
    Node& time = kit::Row(node, "Time", {.spacing = 12}).At(Anchor::TopLeft, {kTextLeft, 118});
    kit::Icon(time, "Clock", "icons/clock", 52);
    // The words and the time read as one phrase, closer together than the clock is to them.
    Node& phrase = kit::Row(time, "Phrase", {.spacing = 4});
    // The words are kept as a node apart from the timer, so they can be switched off and leave the
    // time standing alone.
    tile.startInParent = kit::Label(phrase, "StartsIn", Term("Event starts in"), small).GetNode();
    tile.timerText = kit::Label(phrase, "Timer", {}, small);

    Node& tags = kit::Row(node, "Standing", {.spacing = 16}).At(Anchor::TopLeft, {kTextLeft, 198});
    tile.rankBase = AddTag(tags, "Rank");
    kit::Label(*tile.rankBase, "Heading", Term("Event rank"), kit::kNote.Colored(kWhite));
    tile.rankText = kit::Label(*tile.rankBase, "Value", {}, kit::kOutlined.Sized(44).Colored(kit::kSunny));
    tile.rewardBase = AddTag(tags, "Prize");
    tile.rewardHeading = kit::Label(*tile.rewardBase, "Heading", {}, kit::kNote.Colored(kWhite));
    tile.rewardSprite = kit::Icon(*tile.rewardBase, "Picture", {}, 50);
    tile.rewardQuantityText = kit::Label(*tile.rewardBase, "Value", {}, kit::kOutlined.Sized(44));

    kit::IconButton(node, "Info", "icons/info", Tone::Frame, Bind(tile, &EventButton::OnInfoButtonClick), 88)
        .node.At(Anchor::TopRight, {-24, 22});
    return tile;
}

LeaderBoardEventDetails Describe(LeaderBoardStatsTypes statistic, Sprite banner, Sprite icon) {
    // The keys are put together from the statistic's name: Win gives "Event name Win" and "Event
    // rule Win". Renaming an enumerator therefore changes the keys that the texts must have.
    LeaderBoardEventDetails look{statistic, "Event name " + NameOf(statistic),
                                 "Event rule " + NameOf(statistic), banner, icon};
    // The lambda copies look before the assignment, so the copy's own eventButton is still unset,
    // which does no harm because AddTile does not read it. Capturing by reference would leave the
    // builder pointing at a local that is gone.
    look.eventButton = [look](Node& parent) -> EventButton& { return AddTile(parent, look); };
    return look;
}

}  // namespace

LeaderBoardEventDataSO DescribeLeaderboards() {
    LeaderBoardEventDataSO looks;
    looks.leaderBoardEventDetails = {
        Describe(LeaderBoardStatsTypes::Win, "events/banner_win", "emoji:🏆"),
        Describe(LeaderBoardStatsTypes::Goal, "events/banner_goal", "emoji:🏠"),
        Describe(LeaderBoardStatsTypes::Kill, "events/banner_kill", "emoji:🎯"),
        Describe(LeaderBoardStatsTypes::Gold, "events/banner_gold", "icons/coins")};
    looks.rankSprite = {"events/medal_gold", "events/medal_silver", "events/medal_bronze"};
    return looks;
}

void AddEventsPage(Node& page) {
    auto& view = page.Add<EventView>();
    Node& body = page.AddChild("Body").Fill({0, kit::kTopBarHeight, 0, kit::kTabBarHeight});
    Node& list =
        kit::ScrollList(body, "List", {.spacing = 32 + kit::TallScreenExtra() / 8, .padding = {0, 36, 0, 80}})
            .content;
    Node& heading = kit::Column(list, "Heading", {}).Size(960, kFit);
    kit::Label(heading, "Title", Term("Events title"), kit::kTitle.Sized(80).Colored(kit::kSunny));
    kit::Paragraph(heading, "Note", Term("Events note"), kit::kNote.Sized(38));
    view.startedEventContainer = kit::Column(list, "Joined");
    // Hidden at first, because the container under it starts empty.
    view.upcomingEventGO =
        kit::Label(list, "UpcomingHeading", Term("Events upcoming"), kit::kTitle).GetNode().SetActive(false);
    view.upcomingEventContainer = kit::Column(list, "Upcoming");

    // Hangs from the body and not from the list, so it takes no place in the scrolled column.
    Node& empty = kit::Column(body, "NoEvents").Size(800, kFit);
    kit::Icon(empty, "Picture", "emoji:🏆", 160).GetNode().SetGrey(true);
    kit::Paragraph(empty, "Text", Term("Events none"), kit::kOutlined.Sized(46));
    view.noEventAvailableGO = empty;
}

}  // namespace Zuvo::Dadova
