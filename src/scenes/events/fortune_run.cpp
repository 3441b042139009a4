/*
 * Lays out one run of the fortune game as a column: the bar of rounds, a header line, the table of
 * cards and a foot. The cards get the height that the other parts leave, worked out from the
 * canvas size when the run is built, so the constants here must agree with what AddFortuneRun puts
 * into the column. The foot is shared by the hint, the winnings and the joker panel, which overlap
 * and are handed to the run as separate views.
 */
#include "engine/core/scenes.h"
#include "scenes/events/fortune_parts.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"

namespace Zuvo::Dadova {
namespace {

using namespace FortuneRoom;
using Run = FortuneRoomGamePlayView;

constexpr float kFootWidth = 1020, kFootHeight = 450;
constexpr float kRunTop = 260, kRunBottom = 20;
constexpr float kHeaderHeight = 84, kLeastGap = 12;
constexpr Vec2 kCardSpacing{48, 28};
// Two columns and two rows: 2 * 288 + 48 = 624 wide and 2 * 384 + 28 = 796 high. More than four
// cards would need a third row and outgrow this.
constexpr Vec2 kTableSize = 2.f * kCardSize + kCardSpacing;
// The cards are dealt as large as the screen's height allows, up to this width.
constexpr float kWidestTable = 960;

// The room left under the bar, the header and the foot, which the cards fill.
float GetTableRoom() {
    const float height = engine::GetCanvasSize().y - kRunTop - kRunBottom;
    // The three gaps lie between the four parts of the column. On a canvas 1920 high, 1014 go to
    // everything but the cards, which leaves 906.
    return height - kRoundBarHeight - kHeaderHeight - kFootHeight - 3 * kLeastGap;
}

float GetCardScale() {
    // The smaller ratio wins, so the table fits both ways. With 906 of room, the height allows
    // about 1.14 and the width about 1.54, so the scale is 1.14.
    return std::min(GetTableRoom() / kTableSize.y, kWidestTable / kTableSize.x);
}

void AddCards(Node& column, Run& run) {
    const float scale = GetCardScale();
    // The room takes up the scaled size in the column, while the grid inside it works with
    // unscaled cells, so a card's picture and figures grow together.
    Node& room = kit::Enlarged(column, "Table", kTableSize * scale, scale);
    Node& table = kit::Grid(room, "Cards", {.columns = 2, .cell = kCardSize, .spacing = kCardSpacing}).Fill();
    for (int i = 1; i <= kCardCount; ++i) {
        // The slot holds the place in the grid and the card fills it, so a card can shrink and
        // turn without moving its neighbours.
        HotCard& card = AddHotCard(table.AddChild("Slot" + std::to_string(i)));
        // The handler carries a reference to its own card, so one method of the run serves the
        // whole table.
        card.GetNode().Add<engine::Button>(Bind(run, &Run::OnCardClick, Ref<HotCard>(card)));
        run._hotCardList.emplace_back(card);
    }
}

void AddHint(Node& foot, Run& run) {
    Node& hint = kit::Column(foot, "Hint", {.spacing = 12}).Size(900, kFit);
    kit::Pulse(
        kit::Label(hint, "Call", Term("Fortune pick"), kit::kTitle.Sized(76).Colored(kit::kSunny)).GetNode());
    kit::Paragraph(hint, "Warning", Term("Fortune hint"), kit::kNote.Sized(40));
    run._defaultContainerView = hint;
}

void AddWinnings(Node& foot, Run& run) {
    Node& panel = kit::Column(foot, "Winnings", {.spacing = 4, .padding = {24, 24, 24, 16}})
                      .Size(1000, 240)
                      .At(Anchor::Top, {0, 10});
    kit::Label(kit::AsPill(panel, 48), "Heading", Term("Fortune winnings"), kit::kNote.Sized(38));
    const auto [scroll, row] =
        kit::ScrollList(panel, "Chips", {.spacing = 24, .padding = {28, 0}}, Axis::Horizontal);
    run._rewardContainerView = panel;
    run._rewardContainerScrollRect = scroll;
    run._contectRectTransform = row;
    run._hotRewardTemplate = AddChip;
    // A hidden child of the same row and of a chip's size, so once active it takes up the space
    // that a chip would.
    run.emptyPosition = row.AddChild("NextChip").Size(kChipSize.x, kChipSize.y).SetActive(false);

    const auto leave =
        kit::Button(foot, "Leave", Term("Fortune cash out"), Tone::Go, Bind(run, &Run::OnExitButtonClick));
    leave.node.Size(620, kit::kButtonHeight).At(Anchor::Top, {0, 290});
    run._exitButton = leave.button;
}

void AddJokerPanel(Node& foot, Run& run) {
    Node& panel = kit::AsPanel(kit::Column(foot, "JokerPanel", {.spacing = 16, .padding = {48, 40, 48, 62}}));
    kit::PopIn(panel.Size(kFootWidth, kFit).SetActive(false), 0.3f);
    auto& joker = panel.Add<JokerContainerView>();
    kit::Label(panel, "Title", Term("Fortune joker title"), kit::kStrong.Sized(58).Colored(kit::kDanger));
    kit::Paragraph(panel, "Text", Term("Fortune joker text"), kit::kBody.Sized(36));
    joker._contectRectTransform = kit::Row(panel, "Chips", {.spacing = 16});
    joker._hotRewardTemplate = AddChip;

    Node& choices = kit::Row(panel, "Choices", {.spacing = 16}).Size(kFill, kFit);
    // The three choices call the run, while the buttons themselves are stored in the joker view
    // below.
    const auto giveUp = kit::Button(choices, "GiveUp", Term("Fortune give up"), Tone::Danger,
                                    Bind(run, &Run::OnGiveUpButtonClick));
    const auto ad = kit::Button(choices, "WatchAd", "icons/video", Term("Free"), Tone::Calm,
                                Bind(run, &Run::OnWatchAdButtonClick));
    const auto pay =
        kit::PriceButton(choices, "PlayOn", {}, "icons/gem", Tone::Go, Bind(run, &Run::OnPlayOnButtonClick));
    // The price button's parts are of another type, so they are converted to stand in one list
    // with the others.
    for (const kit::ButtonParts& button : {giveUp, ad, kit::ButtonParts(pay)})
        button.node.Size(kFill, 124);
    joker._giveUpButton = giveUp.button;
    joker._watchAdButton = ad.button;
    joker._playOnButton = pay.button;
    joker._playOnButtonCostText = pay.price;
    run._jockerContainerView = joker;
}

}  // namespace

Run& AddFortuneRun(Node& room) {
    // What the cards leave of the height is shared between the gaps.
    const float spare = GetTableRoom() - GetCardScale() * kTableSize.y;
    // While the height sets the scale, spare is 0 and the gaps stay at 12. On a canvas 2400 high
    // the width sets it: the table takes about 1225 of 1386, and each gap grows by a third of the
    // other 161, to about 66.
    Node& column = kit::Column(room, "Run", {.spacing = kLeastGap + spare / 3})
                       .Fill({0, kRunTop, 0, kRunBottom})
                       .SetActive(false);
    auto& run = column.Add<Run>();
    run._jokerId = ComponentId::Of(kJokerItem);
    run._hotProgressBar = AddRoundBar(column);
    run._localizeText = kit::Label(column, "Header", {}, kit::kOutlined.Sized(42));
    // The height must stay the one that GetTableRoom sets aside, or the column no longer adds up.
    run._localizeText->GetNode().Size(980, kHeaderHeight);
    AddCards(column, run);

    Node& foot = column.AddChild("Foot").Size(kFootWidth, kFootHeight);
    AddHint(foot, run);
    AddWinnings(foot, run);
    AddJokerPanel(foot, run);

    // Floating keeps this layer out of the column's layout, so it adds no fourth gap and flying
    // prizes push nothing aside.
    run.cardRewardParent = column.AddChild("Flight").Floating().Fill();
    run._cardRewardTemplate = [](Node& parent) -> Image& { return kit::Icon(parent, "Prize", {}, 170); };
    return run;
}

}  // namespace Zuvo::Dadova
