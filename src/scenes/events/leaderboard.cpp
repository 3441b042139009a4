/*
 * Builds the leaderboard screen, the dialog with an event's result and the dialog with its rules.
 * AddBoard gives LeaderBoardView a scrolled container and AddRow as the builder of its rows, and
 * makes just one row itself, the pinned one for the local player. Sprites, names and figures that
 * depend on the event are left empty, with their widgets stored in the component's fields. The
 * rows in the list and the pinned row share one layout and differ in their faces.
 */
#include "events/leaderboard/leader_board_popups.h"
#include "events/leaderboard/leader_board_view.h"
#include "scenes/events/events.h"
#include "scenes/inventory/portrait.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"

namespace Zuvo::Dadova {
namespace {

using namespace NewLeaderboard;

constexpr Vec2 kRowSize{1000, 132};
constexpr float kRowGap = 12;

const Box kRowFace{.radius = 32,
                   .top = kit::kPanel,
                   .bottom = kit::kPanelShade,
                   .lip = 8,
                   .lipColor = kit::kWell.Darker(0.15f)};
const Box kOwnRowFace{.radius = 32,
                      .top = kit::kSunny.Lighter(0.45f),
                      .bottom = kit::kSunny,
                      .border = 5,
                      .borderColor = kWhite,
                      .lip = 8,
                      .lipColor = kit::kGold.Darker(0.25f)};
const Box kScoreFace{.radius = kRound, .top = kit::kWell};
const Box kOwnScoreFace{.radius = kRound, .top = kWhite.WithAlpha(0.7f)};

// Left to right at fixed places, so that the columns line up down the list.
Node& Place(Node& node, float centre) {
    // Raised by 4, half of the row's lip of 8, so that the parts are centred on the face above the
    // lip.
    return node.CenterAt(Anchor::Left, {centre, -4});
}

// The parts reach from 20 to 120 for the rank, 128 to 244 for the portrait, 260 to 590 for the
// name, 595 to 765 for the prize and 774 to 978 for the score. Little is free between them in a
// row of 1000, so widening one means moving others.
PlayerBar& AddRow(Node& parent) {
    Node& node = parent.AddChild("Row").Size(kRowSize.x, kRowSize.y);
    auto& row = node.Add<PlayerBar>();
    // The image below gets no sprite here. The faces are kept as defaults on the row, which lets
    // AddBoard replace them for the pinned one.
    row.defaultBGSprite = kRowFace;
    row.defaultScoreBGSprite = kScoreFace;
    row._backgroundImage = node.Add<Image>();
    kit::AsButton(node, Bind(row, &PlayerBar::OnPlayerProfileButtonClick)).sinks = false;

    row._rankBase = kit::Icon(node, "Rank", {}, 100);
    row._playerRankText =
        kit::Label(Place(row._rankBase->GetNode(), 70), "Value", {}, kit::kStrong.Sized(44));
    const PortraitParts portrait = AddPortrait(node, "Portrait", 116);
    Place(portrait.node, 186);
    row.portrait = portrait;
    row._playerNameText = kit::Label(node, "Name", {}, kit::kStrong.Sized(42).Aligned(TextAlign::Left));
    Place(row._playerNameText->GetNode().Size(330, 60), 425);

    row._rewardBase = Place(node.AddChild("Prize").Size(170, 60), 680);
    row._rewardImage = kit::Icon(*row._rewardBase, "Picture", {}, 54);
    row._rewardImage->GetNode().At(Anchor::Left);
    row._rewardQuantity =
        kit::Label(*row._rewardBase, "Value", {}, kit::kHeading.Sized(36).Aligned(TextAlign::Left));
    // Starts at 60 to clear the picture, which takes the first 54.
    row._rewardQuantity->GetNode().Fill({60, 0, 0, 0});

    Node& score = Place(node.AddChild("Score").Size(204, 76), 876);
    row._backgroundScoreImage = score.Add<Image>();
    row._eventScoreImage = kit::Icon(score, "Picture", {}, 56);
    row._eventScoreImage->GetNode().At(Anchor::Left, {12, 0});
    row._statisticValueText = kit::Label(score, "Value", {}, kit::kStrong.Sized(42));
    // The picture ends at 12 + 56 = 68, so the figure starts at 70 and has 204 - 70 - 14 = 120
    // left.
    row._statisticValueText->GetNode().Fill({70, 0, 14, 0});
    return row;
}

void AddBanner(Node& body, LeaderBoardView& view) {
    // Keeps the measures of a card's banner on the Events page, 1000 by 312 with the picture at
    // 156 and the words from 300, so that the same drawing fits both.
    Node& banner = body.AddChild("Banner").Size(kRowSize.x, 312);
    view.eventBanner = banner.Add<Image>();
    view.eventIcon = kit::Icon(banner, "Picture", {}, 160);
    view.eventIcon->GetNode().CenterAt(Anchor::Left, {156, -8});
    Node& words = kit::Column(banner, "Words", {.spacing = 20}).Fill({300, 0, 40, 16});
    view.eventRule = kit::Paragraph(words, "Rule", {}, kit::kOutlined.Sized(44));
    Node& time = kit::AsPill(kit::Row(words, "Time", {.spacing = 14, .padding = {28, 0}}).Size(kFit, 80));
    kit::Icon(time, "Clock", "icons/clock", 54);
    view.timerText = kit::Label(time, "Timer", {}, kit::kOutlined.Sized(44));
}

void AddBoard(Node& popups) {
    auto [view, body] = kit::Screen<LeaderBoardView>(popups, "Leaderboard", {});
    view.eventName = kit::GetTitle(body);
    kit::IconButton(view.GetNode(), "Info", "icons/info", Tone::Calm,
                    Bind(view, &LeaderBoardView::OnInfoButtonClick))
        .node.At(Anchor::TopRight, {-36, 28});
    AddBanner(body, view);

    Node& window = body.AddChild("List").Size(kFill, kFill);
    // Starts with no height and is a plain node without a layout, so the rows in it need explicit
    // places and the height has to follow their number.
    view.container = window.AddChild("Rows").Size(kFill, 0);
    view.viewPort = window.Add<ScrollView>(*view.container, Axis::Vertical);
    // Runs on scrolling, so what it calls should stay cheap.
    view.viewPort->onScrolled.Subscribe(Bind(view, &LeaderBoardView::HideFixedRankBar));
    view.playerBarTemplate = AddRow;
    // The step from the top of one row to the top of the next is 132 + 12 = 144, which puts the
    // tenth row at 1296.
    view.rowPitch = kRowSize.y + kRowGap;
    view.localPlayerBarBG = kOwnRowFace;
    view.localPlayerScoreBG = kOwnScoreFace;

    // A child of the view and not of Rows, so it stays put while the list scrolls. Its faces are
    // replaced after AddRow, which has already set the common ones.
    PlayerBar& pinned = AddRow(view.GetNode());
    pinned.GetNode().At(Anchor::Bottom, {0, -24}).SetName("Pinned");
    pinned.defaultBGSprite = kOwnRowFace;
    pinned.defaultScoreBGSprite = kOwnScoreFace;
    view.localPlayerBar = pinned;
}

void AddResult(Node& popups) {
    using Popup = LeaderBoardResultPopup;
    auto [popup, body] =
        kit::Dialog<Popup>(popups, "EventResult", Term("Event result title"), {.ribbon = Tone::Gold});
    kit::Confetti(popup.GetNode());
    popup.rankText = kit::Paragraph(body, "Rank", Term("Event result rank"), kit::kStrong);
    Node& stand = body.AddChild("Prize").Size(360, 320);
    // Added before the picture so that the rays lie behind it. At 460 across they reach beyond the
    // stand of 360 by 320.
    kit::Rays(stand, 460, kit::kGold);
    popup._rewardImage = kit::Icon(stand, "Picture", {}, 220);
    popup._rewardText = kit::Label(body, "Quantity", {}, kit::kStrong.Sized(88));
    kit::Button(body, "Claim", Term("Collect"), Tone::Go, Bind(popup, &Popup::OnClaimButtonClick))
        .node.Size(560, kit::kButtonHeight);
}

// Returns the text and not the row, so a caller can fill the words later; the row can still be
// reached as the text's parent.
Text& AddRule(Node& body, std::string name, Sprite picture, Caption caption) {
    Node& row = kit::Row(body, std::move(name)).Size(kFill, kFit);
    kit::Icon(row, "Picture", picture, 110);
    return kit::Paragraph(row, "Text", std::move(caption), kit::kBody.Sized(40).Aligned(TextAlign::Left));
}

void AddRules(Node& popups) {
    auto [popup, body] = kit::Dialog<LeaderBoardRulesPopup>(popups, "EventRules", Term("How to play"));
    // Built without words, because what scores differs from event to event.
    popup.scoringText = AddRule(body, "Scoring", "icons/star", {});
    AddRule(body, "Matches", "dice/classic", Term("Event rules matches"));
    // The text's parent is the whole row, so switching _ruleGO off takes the picture away with the
    // words. This relies on AddRule placing the text directly in the row.
    popup._ruleGO = AddRule(body, "Coins", "icons/coins", Term("Event rules coins")).GetNode().GetParent();
    AddRule(body, "Prizes", "emoji:🏆", Term("Event rules prizes"));
}

}  // namespace

void AddLeaderboardViews(Node& popups) {
    AddBoard(popups);
    AddResult(popups);
    AddRules(popups);
}

}  // namespace Zuvo::Dadova
