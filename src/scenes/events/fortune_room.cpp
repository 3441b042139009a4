/*
 * Builds the fortune room's screen and its three dialogs, which confirm leaving, pay out the
 * winnings and explain the rules. The free and the paid entry view share one game view, made by
 * AddFortuneRun, so a run has the same table whichever of them leads to it. Texts that depend on
 * the state of play are built empty, and their labels are stored in the fields of the popup or
 * panel. Buttons are bound to methods of the component that owns them.
 */
#include "events/fortune/fortune_room_view.h"
#include "events/fortune/hot_conformation_pop_up.h"
#include "events/fortune/hot_congratulations_popup.h"
#include "scenes/events/events.h"
#include "scenes/events/fortune_parts.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"

namespace Zuvo::Dadova {
namespace {

using namespace FortuneRoom;

constexpr Color kVelvet = Color::Rgb(0x8a24b4);

void AddCardFan(Node& parent) {
    Node& fan = parent.AddChild("Fan").Size(820, 560);
    kit::Rays(fan, 1000);
    // A lean of -1 puts a card at (-240, 50) and turns it by -16, and a lean of 1 mirrors that.
    // Squaring the lean lowers both outer cards by the same 50. The upright card stands last in
    // the list so that it is added over the other two.
    for (const auto& [sprite, lean] :
         {std::pair{"fortune/card_back", -1.f}, {"fortune/joker", 1.f}, {"fortune/card_back_jackpot", 0.f}}) {
        // The icon's size of 0 is replaced at once, because a card is not square: 1.1 times
        // kCardSize is 316.8 by 422.4.
        Node& card = kit::Icon(fan, "Card", sprite, 0).GetNode().Size(kCardSize.x * 1.1f, kCardSize.y * 1.1f);
        card.SetPosition({240 * lean, 50 * lean * lean}).SetRotation(16 * lean);
    }
}

PremiumFortuneRoomView& AddPaidPanel(Node& room) {
    using Panel = PremiumFortuneRoomView;
    // Starts hidden, as the run does, so the room shows neither until one of them is switched on.
    Node& column = kit::Column(room, "Paid", {.spacing = 60}).Fill({0, 240, 0, 120}).SetActive(false);
    auto& panel = column.Add<Panel>();
    AddCardFan(column);

    Node& offer = kit::AsPanel(kit::Column(column, "Offer", {.spacing = 30, .padding = {72, 64, 72, 84}}))
                      .Size(940, kFit);
    kit::Paragraph(offer, "Title", Term("Fortune double title"), kit::kStrong.Sized(62));
    kit::Paragraph(offer, "Text", Term("Fortune double text"));
    // A price button also returns the label of its price, which is kept below so that the cost can
    // be written in later.
    const auto pay = kit::PriceButton(offer, "Pay", Term("Fortune play"), "icons/gem", Tone::Go,
                                      Bind(panel, &Panel::OnReEnterButtonClick));
    const auto enter = kit::Button(offer, "Enter", Term("Fortune enter"), Tone::Gold,
                                   Bind(panel, &Panel::OnEnterButtonClick));
    pay.node.Size(560, kit::kButtonHeight);
    enter.node.Size(560, kit::kButtonHeight);
    panel._reEnterButton = pay.button;
    panel._reEnterCostText = pay.price;
    panel._entryButton = enter.button;

    Node& wait = kit::AsPill(kit::Column(column, "Countdown", {.spacing = 4, .padding = {64, 24}}), 48);
    kit::Label(wait, "Heading", Term("Fortune next free"), kit::kNote.Sized(38));
    panel._timerText = kit::Amount(wait, "Time", "icons/clock", {}, kit::kTitle).label;
    // The fixed width keeps the pill from changing size as the digits of the countdown change.
    panel._timerText->GetNode().Size(310, kFit);
    panel._timerGO = wait;
    return panel;
}

void AddRoom(Node& popups) {
    Node& node = kit::AddViewNode(popups, "FortuneRoom");
    auto& room = node.Add<FortuneRoomView>();
    // The ground must carry an Image, whose sprite is replaced here: the top turns to kVelvet and
    // the bottom keeps the kit's own colour.
    kit::Ground(node).Get<Image>()->SetSprite(Box{.top = kVelvet, .bottom = kit::kGroundBottom});
    // The run has to be built first, since both entry views are given a reference to it below. It
    // also comes before the paid panel, the title and the buttons among the room's children.
    room.gamePlayView = AddFortuneRun(node);
    room._premiumFortuneRoom = AddPaidPanel(node);
    room._premiumFortuneRoom->_fortuneRoomGamePlay = room.gamePlayView;
    // This view gets no widgets here; its node carries the component and the link to the run.
    room._freeFortuneRoom = node.AddChild("Free").Add<FreeFortuneRoomView>();
    room._freeFortuneRoom->_gamePlayView = room.gamePlayView;

    kit::Label(node, "Title", Term("Fortune Room"), kit::kTitle.Sized(84).Colored(kit::kSunny))
        .GetNode()
        .Size(960, 110)
        .At(Anchor::Top, {0, 136});
    room.closeButton = kit::IconButton(node, "Back", "icons/back", Tone::Frame,
                                       Bind(room, &FortuneRoomView::OnCloseButtonClick))
                           .node.At(Anchor::TopLeft, {30, 22});
    kit::IconButton(node, "Info", "icons/info", Tone::Calm, Bind(room, &FortuneRoomView::OnInfoButtonClick))
        .node.At(Anchor::TopRight, {-30, 22});
}

void AddConfirmation(Node& popups) {
    using Popup = HotConformationPopUp;
    // With closable off, the player has to answer through one of the two buttons at the bottom.
    auto [popup, body] = kit::Dialog<Popup>(popups, "FortuneConfirm", {}, {.width = 1020, .closable = false});
    popup.titleText = kit::GetTitle(body);
    popup.outcomeText = kit::Paragraph(body, "Text");
    popup._contectRectTransform = kit::Row(body, "Chips", {.spacing = 14});
    popup._hotRewardTemplate = AddChip;
    popup._localize = kit::Paragraph(body, "Jackpot", {}, kit::kHeading);

    Node& choices = kit::Row(body, "Choices").Size(kFill, kFit);
    // Built without a caption; the label goes into confirmText so that the popup can word the
    // choice, as it can the title and the outcome.
    const auto confirm =
        kit::Button(choices, "Confirm", {}, Tone::Orange, Bind(popup, &Popup::OnGiveupButtonClick));
    confirm.node.Size(kFill, kit::kButtonHeight);
    popup.confirmText = confirm.label;
    kit::Button(choices, "Stay", Term("Fortune play on"), Tone::Go, Bind(popup, &Popup::OnPlayOnButtonClick))
        .node.Size(kFill, kit::kButtonHeight);
}

void AddPayout(Node& popups) {
    using Popup = HotCongratulationsPopup;
    auto [popup, body] = kit::Dialog<Popup>(popups, "FortunePayout", Term("Fortune payout title"),
                                            {.closable = false, .ribbon = Tone::Gold});
    kit::Confetti(popup.GetNode());
    kit::Paragraph(body, "Text", Term("Fortune payout text"));
    // Two cells of 320 and a gap of 28 make 668 across. With three rewards, the third is centred
    // under the first two.
    popup._contectRectTransform = kit::Grid(
        body, "Chips", {.columns = 2, .cell = {320, 280}, .spacing = {28, 28}, .centerLastRow = true});
    popup._hotRewardTemplate = AddPrizeChip;
    popup._collectButton =
        kit::Button(body, "Collect", Term("Collect"), Tone::Go, Bind(popup, &Popup::OnCollectButtonClick))
            .button;
    popup._collectButton->GetNode().Size(560, kit::kButtonHeight);
    // The names behind these ids stand in fortune_parts.h, so an item renamed in the datasets must
    // be renamed there too.
    popup._hpCoin = ComponentId::Of(kCoinItem);
    popup._hpGems = ComponentId::Of(kGemItem);
    popup._hpCoinPouch = ComponentId::Of(kCoinPouchItem);
    popup._hpGemPouch = ComponentId::Of(kGemPouchItem);
}

void AddRules(Node& popups) {
    auto [popup, body] = kit::Dialog<HotInfoPopup>(popups, "FortuneRules", Term("How to play"));
    // Each pair is a picture and the key of its text, and the rows appear in this order.
    const std::pair<const char*, const char*> rules[] = {
        {"fortune/card_back", "Fortune rule pick"},
        {"fortune/joker", "Fortune rule joker"},
        {"fortune/card_back_jackpot", "Fortune rule jackpot"},
        {"fortune/coin_pouch", "Fortune rule leave"}};
    for (const auto& [sprite, term] : rules) {
        Node& row = kit::Row(body, "Rule").Size(kFill, kFit);
        kit::Icon(row, "Picture", sprite, 160);
        kit::Paragraph(row, "Text", Term(term), kit::kBody.Sized(38).Aligned(TextAlign::Left));
    }
}

}  // namespace

// The room and its dialogs become siblings under popups, so hiding the room does not hide a dialog
// with it.
void AddFortuneRoom(Node& popups) {
    AddRoom(popups);
    AddConfirmation(popups);
    AddPayout(popups);
    AddRules(popups);
}

}  // namespace Zuvo::Dadova
