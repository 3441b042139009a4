/*
 * Builds what surrounds an online seat: the panel with its portrait, time bar and speech bubbles,
 * the local player's controls, and the two speech trays. AddOnlinePanel serves any seat and stores
 * the parts it makes in the MultiPlayerUI. AddLocalControls then takes one finished panel, adds
 * the undo and bot parts to it and binds the buttons to its handlers. Many parts start inactive or
 * without text or picture, and are reached later through the fields set here.
 */
#include "match/match_tuning.h"
#include "online/chat/quick_popups.h"
#include "online/seats/multi_player_ui.h"
#include "scenes/inventory/portrait.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/match/online_table.h"
#include "scenes/match/seat_panel.h"
#include "screens/match/game_play_view.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kMargin = 36;
constexpr float kControlsHeight = 114;
constexpr int kEmoteButtons = 4;
// Where a bubble's tip meets the portrait: a little into it from below the board, and under the name above.
constexpr float kMouthLift = 10, kMouthDrop = 78, kTipOverhang = 11;
constexpr Box kSpeechBox{.radius = 36, .top = kWhite, .border = 5, .borderColor = kit::kFrame, .shadow = 6};

// A white bubble at the portrait, which grows towards the middle of the screen: up from the portrait below
// the board, and down from under the name above it, clear of the controls at the screen's top.
Node& AddSpeechBubble(const SeatPanelParts& parts, std::string name, Insets padding) {
    // With side 1 and row 1, a panel at the lower right, the mouth is (1, 0), the top right of the
    // portrait's parent, as y runs downwards. The bubble is pinned by its own corner (1, 1), so
    // longer text extends it up and to the left. Above the board the two y values swap and it
    // extends downwards.
    const float outerEdge = parts.side > 0 ? 1 : 0;
    const bool isBelow = parts.row > 0;
    const Vec2 mouth = isBelow ? Vec2{outerEdge, 0} : Vec2{outerEdge, 1};
    const Vec2 corner = isBelow ? Vec2{outerEdge, 1} : Vec2{outerEdge, 0};
    // The holder keeps the place and stays active, while only the bubble inside it is shown,
    // hidden and animated.
    Node& holder = parts.portrait.GetParent()
                       ->AddChild(std::move(name))
                       .CenterAt(mouth, {0, isBelow ? -kMouthLift : kMouthDrop});
    Node& bubble =
        kit::Row(holder.SetSortingOrder(2), "Bubble", {.padding = padding}).At(corner).SetActive(false);
    bubble.Add<Image>(kSpeechBox);
    // The tip is moved in from the outer edge by half a portrait, to the left when side is 1 and
    // to the right when it is -1, so that it points at the portrait's middle and not at its edge.
    kit::Icon(bubble, "Tip", "match/tip", 44)
        .GetNode()
        .Floating()
        .SetRotation(isBelow ? 0 : 180)
        .CenterAt(corner, {-parts.side * kSeatPortraitSide / 2, parts.row * kTipOverhang});
    kit::PopIn(bubble);
    return bubble;
}

void AddUndo(Node& controls, MultiPlayerUI& panel) {
    Node& row = kit::Row(controls, "Undo", {.spacing = 16})
                    .Size(kFit, kControlsHeight)
                    .At(Anchor::BottomRight, {-kMargin - 22, -kMargin});
    // The switch says what it does: whether an Undo is offered after each move.
    kit::Paragraph(row, "Offer", Term("Undo offer"), kit::kOutlined.Sized(30).Aligned(TextAlign::Right))
        .GetNode()
        .Size(150, kFit);
    panel._undoToggle = kit::Switch(row, "Allow").toggle;
    // Set before subscribing, so that the starting state does not reach OnUndoToggleClick as if
    // the player had pressed the switch.
    panel._undoToggle->SetOn(true);
    panel._undoToggle->onValueChanged.Subscribe(Guard(panel, [&panel](bool) { panel.OnUndoToggleClick(); }));

    Node& button =
        kit::Row(row, "Reroll", {.spacing = 10, .padding = {28, 0, 30, 12}}).Size(kFit, kControlsHeight);
    button.Add<Image>(kit::Face(Tone::Orange, 34));
    panel.undoButton = kit::AsButton(button, Bind(panel, &MultiPlayerUI::OnUndoTimerButtonClick));
    panel.undoButton->SetInteractable(false);
    // Off, the button says so in place of its name and price.
    Node& price = kit::Row(button, "Price", {.spacing = 6});
    kit::Label(price, "Label", Term("Undo"), kit::kOutlined.Sized(42));
    kit::Spacer(price, 4);
    Node& dial = price.AddChild("Dial").Size(78);
    panel._undoTimerImage = kit::Icon(dial, "Time", "match/countdown_ring", 78).SetFillMode(FillMode::Radial);
    panel._undoTimerImage->GetNode().SetActive(false);
    kit::Icon(dial, "Gem", "icons/gem", 50).GetNode().SetPosition({0, 2});
    panel._undoGemText = kit::Label(price, "Gems", {}, kit::kOutlined.Sized(44));
    panel._undoOffSign =
        kit::Label(button, "Off", Term("Undo Off"), kit::kOutlined.Sized(42)).GetNode().SetActive(false);
    panel._remainingUndoText = kit::Badge(button, "Left");
}

// Shown only while the bot plays for the player.
void AddBotSwitch(Node& controls, MultiPlayerUI& panel) {
    Node& node = kit::Row(controls, "TakeOver", {.spacing = 14, .padding = {26, 0, 34, 12}})
                     .Size(kFit, kControlsHeight);
    node.Add<Image>(kit::Face(Tone::Go, 34));
    kit::Icon(node, "Icon", "emoji:🤖", 68);
    kit::Label(node, "Label", Term("Bot Take Back"), kit::kOutlined.Sized(42));
    panel._botToggle = node.Add<Toggle>();
    panel._botToggle->onClick.Subscribe(Bind(panel, &MultiPlayerUI::DeActiveBot));
    kit::Pulse(node.At(Anchor::Top, {-30, 32}).SetActive(false), 12);
}

Node& AddSpeechTray(Node& popups, std::string name) {
    Node& tray = kit::Column(popups, std::move(name), {.padding = 20}).SetBlocksTaps(true).SetActive(false);
    // The tray stands above the control row: the margin of 36, the row's 114 and a gap of 16 lift
    // its lower edge 166 from the bottom.
    tray.At(Anchor::BottomLeft, {kMargin, -kMargin - kControlsHeight - 16});
    tray.Add<Image>(Box{.radius = 44,
                        .top = kit::kPanel,
                        .bottom = kit::kPanelShade,
                        .border = 8,
                        .borderColor = kit::kFrame,
                        .shadow = 8});
    tray.Add<Animator>().AddDefaultClip({"Open", 0.16f, [](Node& node, float t) {
                                             // OutBack overshoots, so the scale goes from 0.9
                                             // slightly past 1 before it settles there, while the
                                             // alpha rises evenly.
                                             node.SetAlpha(t).SetScale(Lerp(0.9f, 1.0f, Ease::OutBack(t)));
                                         }});
    return tray;
}

// Used as the chat popup's template, so each call has to make a complete card with its press
// already bound. The label is left empty, and chatText is the way to it.
ChatButton& AddPhrase(Node& parent) {
    Node& node = kit::AsCard(parent.AddChild("Phrase"));
    auto& button = node.Add<ChatButton>();
    button.chatText = kit::Label(node, "Label", {}, kit::kStrong.Sized(36));
    button.chatText->GetNode().Fill({12, 0, 12, 6});
    kit::AsButton(node, Bind(button, &ChatButton::OnButtonClick));
    return button;
}

}  // namespace

MultiPlayerUI& AddOnlinePanel(const MatchScene& match) {
    auto& panel = AddSeatPanelNode(match).Add<MultiPlayerUI>();
    const SeatPanelParts parts = FillSeatPanel(match, panel);
    const PortraitParts portrait = AddPortrait(parts.portrait, "Profile", kSeatPortraitSide * 0.96f);
    panel.profilePic = portrait.avatar;
    panel._frameImage = portrait.frame;
    panel._frameMaskImage = portrait.mask;
    kit::AsButton(parts.portrait, Bind(panel, &MultiPlayerUI::OnPlayerProfileClick));

    Node& track =
        kit::Icon(parts.tray, "TimeBar", kit::Flat(kit::kNight.WithAlpha(0.8f), kRound), 0).GetNode();
    constexpr float kBarWidth = 254, kBarGap = 6;
    panel.timeBarView = track.Size(kBarWidth, 26).CenterAt(Anchor::Bottom, {0, 22}).SetActive(false);
    // These describe the bar for the part of the tray that a long name leaves free. With a tray
    // 300 wide, 200 of it free and side 1, the width is 200 - 12 = 188 and the shift is -50, which
    // centres the bar in the free part, away from the outer side. When the whole tray is free the
    // shift is 0.
    panel.besideLongNameWidth = parts.trayFreeOfLongName - 2 * kBarGap;
    panel.besideLongNameShift = -parts.side * (parts.tray.GetSize().x - parts.trayFreeOfLongName) / 2;
    panel._timeBar = kit::Backdrop(track, "Fill", kit::Flat(kWhite, kRound), 3);

    panel.chatBubble = AddSpeechBubble(parts, "Chat", {32, 22});
    panel._chatText = kit::Label(*panel.chatBubble, "Text", {}, kit::kStrong.Sized(40));
    panel._chatShowTime = MatchTuning::Get().chatShowTime;
    panel._emoteView = AddSpeechBubble(parts, "Emote", {22, 10});
    panel._emoteContainer = panel._emoteView->AddChild("Holder").Size(120);
    return panel;
}

void AddLocalControls(const MatchScene& match, Node& controls, MultiPlayerUI& panel) {
    Node& row = kit::Row(controls, "Speech", {.spacing = 22}).At(Anchor::BottomLeft, {kMargin, -kMargin});
    match.view.chatGO =
        kit::IconButton(row, "Chat", "emoji:💬", Tone::Frame, Bind(panel, &MultiPlayerUI::OnChatButtonClick))
            .button;
    match.view.emoteGO = kit::IconButton(row, "Emotes", "emoji:😄", Tone::Frame,
                                         Bind(panel, &MultiPlayerUI::OnEmoteButtonClick))
                             .button;
    AddUndo(controls, panel);
    AddBotSwitch(controls, panel);
}

void AddSpeechPopups(Node& popups) {
    auto& chat = AddSpeechTray(popups, "ChatPopup").Add<ChatPopup>();
    // Three cards and two gaps make 3 * 312 + 2 * 14 = 964, and the tray's padding of 20 on each
    // side brings it to 1004. A wider card or another column adds to that directly.
    chat.chatContainer =
        kit::Grid(chat.GetNode(), "Phrases", {.columns = 3, .cell = {312, 98}, .spacing = {14, 12}});
    chat.chatTemplate = AddPhrase;

    auto& emotes = AddSpeechTray(popups, "EmotePopup").Add<EmotePopup>();
    Node& row = kit::Row(emotes.GetNode(), "Deck", {.spacing = 14});
    // Unlike the phrases, the emote buttons are a fixed set made up front, listed in the order
    // they stand in the row. Their pictures start empty and are reached through emoteImage.
    for (int i = 0; i < kEmoteButtons; ++i) {
        Node& node = kit::AsCard(row.AddChild("Slot" + std::to_string(i + 1)).Size(148));
        auto& button = node.Add<EmoteButton>();
        button.emoteImage = kit::Icon(node, "Picture", {}, 108);
        kit::AsButton(node, Bind(button, &EmoteButton::OnButtonClick));
        emotes._emoteButtonList.emplace_back(button);
    }
}

}  // namespace Zuvo::Dadova
