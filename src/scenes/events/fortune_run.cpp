#include "scenes/events/fortune_parts.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"

namespace Zuvo::Dadova {
namespace {

using namespace FortuneRoom;
using Run = FortuneRoomGamePlayView;

constexpr float kFootWidth = 1020, kFootHeight = 540;

void AddCards(Node& column, Run& run) {
    constexpr Vec2 kSpacing{48, 28};
    // A tall screen deals the cards larger.
    const float scale = 1 + kit::TallScreenExtra() / 1200;
    const Vec2 tableSize = 2.f * kCardSize + kSpacing;
    Node& room = kit::Enlarged(column, "Table", tableSize * scale, scale);
    Node& table = kit::Grid(room, "Cards", {.columns = 2, .cell = kCardSize, .spacing = kSpacing}).Fill();
    for (int i = 1; i <= kCardCount; ++i) {
        HotCard& card = AddHotCard(table.AddChild("Slot" + std::to_string(i)));
        card.GetNode().Add<engine::Button>(Bind(run, &Run::OnCardClick, Ref<HotCard>(card)));
        run._hotCardList.emplace_back(card);
    }
}

void AddHint(Node& foot, Run& run) {
    Node& hint = kit::Column(foot, "Hint", {.spacing = 12}).Size(900, kFit).SetPosition({0, -60});
    kit::Pulse(
        kit::Label(hint, "Call", Term("Fortune pick"), kit::kTitle.Sized(76).Colored(kit::kSunny)).GetNode());
    kit::Paragraph(hint, "Warning", Term("Fortune hint"), kit::kNote.Sized(40));
    run._defaultContainerView = hint;
}

void AddWinnings(Node& foot, Run& run) {
    Node& panel = kit::Column(foot, "Winnings", {.spacing = 4, .padding = {24, 24, 24, 16}})
                      .Size(1000, 240)
                      .At(Anchor::Top, {0, 20});
    kit::Label(kit::AsPill(panel, 48), "Heading", Term("Fortune winnings"), kit::kNote.Sized(38));
    const auto [scroll, row] =
        kit::ScrollList(panel, "Chips", {.spacing = 24, .padding = {28, 0}}, Axis::Horizontal);
    run._rewardContainerView = panel;
    run._rewardContainerScrollRect = scroll;
    run._contectRectTransform = row;
    run._hotRewardTemplate = AddChip;
    run.emptyPosition = row.AddChild("NextChip").Size(kChipSize.x, kChipSize.y).SetActive(false);

    const auto leave =
        kit::Button(foot, "Leave", Term("Fortune cash out"), Tone::Go, Bind(run, &Run::OnExitButtonClick));
    leave.node.Size(620, kit::kButtonHeight).At(Anchor::Top, {0, 310});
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
    const auto giveUp = kit::Button(choices, "GiveUp", Term("Fortune give up"), Tone::Danger,
                                    Bind(run, &Run::OnGiveUpButtonClick));
    const auto ad = kit::Button(choices, "WatchAd", "icons/video", Term("Free"), Tone::Calm,
                                Bind(run, &Run::OnWatchAdButtonClick));
    const auto pay =
        kit::PriceButton(choices, "PlayOn", {}, "icons/gem", Tone::Go, Bind(run, &Run::OnPlayOnButtonClick));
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
    Node& column = kit::Column(room, "Run", {.spacing = 12 + kit::TallScreenExtra() / 5})
                       .Fill({0, 260, 0, 20})
                       .SetActive(false);
    auto& run = column.Add<Run>();
    run._jokerId = ComponentId::Of(kJokerItem);
    run._hotProgressBar = AddRoundBar(column);
    run._localizeText = kit::Label(column, "Header", {}, kit::kOutlined.Sized(42));
    run._localizeText->GetNode().Size(980, 84);
    AddCards(column, run);

    Node& foot = column.AddChild("Foot").Size(kFootWidth, kFootHeight);
    AddHint(foot, run);
    AddWinnings(foot, run);
    AddJokerPanel(foot, run);

    run.cardRewardParent = column.AddChild("Flight").Floating().Fill();
    run._cardRewardTemplate = [](Node& parent) -> Image& { return kit::Icon(parent, "Prize", {}, 170); };
    return run;
}

}  // namespace Zuvo::Dadova
