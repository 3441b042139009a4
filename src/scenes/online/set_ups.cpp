/*
 * Builds the three dialogs in which a player sets up an online match: a public match for two or
 * four, a public team match, and a room shared with friends. Each dialog starts as a view with a
 * body, and the helpers fill that body from top to bottom, binding each control to a handler of
 * the view and storing it in the view's fields. The helpers take the base view classes, so the
 * rules, the fee and the prize are wired alike in all three.
 */
#include "online/set_up/play_with_friends_view.h"
#include "online/set_up/public_match_views.h"
#include "scenes/kit/dialog.h"
#include "scenes/online/online.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kRoomCodeLength = 4;
constexpr TextStyle kSideHeading = kit::kHeading.Aligned(TextAlign::Left);

// Returns the toggle so that the caller can keep it in a field of its view. The handler is added
// as a subscriber, so other subscribers to the same toggle are not replaced.
Toggle& AddChoice(Node& row, std::string name, Caption caption, Action chosen) {
    Toggle& toggle = kit::Choice(row, std::move(name), std::move(caption)).toggle;
    toggle.onClick.Subscribe(std::move(chosen));
    return toggle;
}

void AddRules(Node& body, MatchSetUpView& view) {
    using View = MatchSetUpView;
    kit::Label(body, "RulesHeading", Term("Rules"), kit::kHeading);
    Node& row = kit::Row(body, "Rules").Size(kFill, kFit);
    view._classicToggle = AddChoice(row, "Classic", Term("Classic"), Bind(view, &View::OnClassicButtonClick));
    view._spanishToggle = AddChoice(row, "Spanish", Term("Spanish"), Bind(view, &View::OnSpanishButtonClick));
    // The info button is a child of the toggle's own node, so the toggle has to be stored in the
    // view before this line reads it back.
    kit::InfoButton(view._classicToggle->GetNode(), "ClassicInfo",
                    Bind(view, &View::OnClassicInfoButtonClick));
    kit::InfoButton(view._spanishToggle->GetNode(), "SpanishInfo",
                    Bind(view, &View::OnSpanishInfoButtonClick));
    // Classic is the rule set that starts on. This comes after both toggles are subscribed and
    // stored.
    view._classicToggle->SetOn(true);
}

void AddFee(Node& body, MatchSetUpView& view) {
    kit::Label(body, "FeeHeading", Term("Entry fee"), kit::kHeading);
    const kit::StepperParts fee =
        kit::Stepper(body, "Fee", "icons/coin", Bind(view, &MatchSetUpView::OnMinusButtonClick),
                     Bind(view, &MatchSetUpView::OnPlusButtonClick));
    // The view gets the stepper's two buttons and its value label separately, so it can change
    // each of them without knowing how the stepper is laid out.
    view._minusButton = fee.minus;
    view._plusButton = fee.plus;
    view._entryAmountText = fee.value;

    Node& prize = kit::Row(body, "Prize");
    kit::Label(prize, "Heading", Term("Prize pool"), kit::kHeading);
    view._prizePoolText = kit::Amount(prize, "Pool", "icons/coin").label;
}

Button& AddMainButton(Node& body, std::string name, Caption caption, Action action) {
    const kit::ButtonParts parts =
        kit::Button(body, std::move(name), std::move(caption), Tone::Go, std::move(action));
    parts.node.Size(560, 148);
    parts.label.SetFontSize(64);
    return parts.button;
}

// Shared by the two public dialogs, whose views both derive from PublicMatchView. The order of the
// calls is the order of the controls in the body, with the Start button last.
void AddSearchControls(Node& body, PublicMatchView& view) {
    AddRules(body, view);
    AddFee(body, view);
    view._startButton =
        AddMainButton(body, "Start", Term("Start match"), Bind(view, &PublicMatchView::OnStartButtonClick));
    // Both fields refer to one button. In the dialog for friends the same base field holds the
    // Host button instead, so code that works on _feeButton need not know which dialog it is in.
    view._feeButton = view._startButton;
}

void AddTwoFourPlayerView(Node& popups) {
    using View = TwoFourPlayerView;
    auto [view, body] = kit::Dialog<View>(popups, "TwoFourPlayerView", Term("Choose a match"));
    kit::Label(body, "PlayersHeading", Term("Players"), kit::kHeading);
    Node& row = kit::Row(body, "Players").Size(kFill, kFit);
    view._twoPlayerToggle =
        AddChoice(row, "2", Term("Two players"), Bind(view, &View::OnTwoPlayerButtonClick));
    view._fourPlayerToggle =
        AddChoice(row, "4", Term("Four players"), Bind(view, &View::OnFourPlayerButtonClick));
    // Two players is the choice that starts on, as Classic is for the rules.
    view._twoPlayerToggle->SetOn(true);
    AddSearchControls(body, view);
}

// The team's row is named after its first color. The negative spacing makes the two pawns overlap:
// two icons of 132 with -18 between them take 246 units rather than 264.
void AddTeamPawns(Node& row, const char* first, const char* second) {
    Node& team = kit::Row(row, first, {.spacing = -18});
    // The loop variable is a std::string because two plain character pointers cannot be joined
    // with +. For "red" the names become "match/pawn_red" and "tokens/classic_red".
    for (const std::string color : {first, second})
        kit::Backdrop(kit::Icon(team, color, "match/pawn_" + color, 132).GetNode(), "Mark",
                      "tokens/classic_" + color);
}

void AddTeamUpView(Node& popups) {
    auto [view, body] =
        kit::Dialog<TeamUpView>(popups, "TeamUpView", Term("Team up title"), {.ribbon = Tone::Calm});
    Node& teams = kit::AsWell(kit::Row(body, "Teams", {.spacing = 40, .padding = 24}).Size(kFill, kFit));
    AddTeamPawns(teams, "red", "yellow");
    kit::Label(teams, "Versus", Term("Versus"), kit::kTitle.Colored(kit::kSunny));
    AddTeamPawns(teams, "green", "blue");
    kit::Paragraph(body, "Description", Term("Team up description"), kit::kBody.Sized(38));
    AddSearchControls(body, view);
}

void AddFriendCounts(Node& body, PlayWithFriendsView& view) {
    using View = PlayWithFriendsView;
    Node& row = kit::Row(body, "Players", {.spacing = 18}).Size(kFill, kFit);
    // A fixed width for the heading leaves the rest of the row to the three toggles.
    kit::Label(row, "Heading", Term("Players"), kSideHeading).GetNode().Size(230, kFit);
    view._twoPlayerToggle = AddChoice(row, "2", "2", Bind(view, &View::OnTwoPlayerButtonClick));
    view._threePlayerToggle = AddChoice(row, "3", "3", Bind(view, &View::OnThreePlayerButtonClick));
    view._fourPlayerToggle = AddChoice(row, "4", "4", Bind(view, &View::OnFourPlayerButtonClick));

    Node& team = kit::Row(body, "Teams").Size(kFill, kFit);
    // This heading fills the row instead, which pushes the switch to the far end.
    kit::Label(team, "Heading", Term("Two against two"), kSideHeading).GetNode().Size(kFill, kFit);
    view._teamUpToggle = kit::Switch(team, "TeamUp").toggle;
    view._teamUpToggle->onClick.Subscribe(Bind(view, &View::OnTeamUpButtonClick));
}

void AddPlayWithFriendsView(Node& popups) {
    using View = PlayWithFriendsView;
    auto [view, body] =
        kit::Dialog<View>(popups, "PlayWithFriendsView", Term("Play with friends"), {.ribbon = Tone::Go});
    AddFriendCounts(body, view);
    AddRules(body, view);
    AddFee(body, view);
    view._createButton =
        AddMainButton(body, "Host", Term("Host a room"), Bind(view, &View::OnHostButtonClick));
    // The fee belongs to the Host button; the Join button below is not stored in the view at all.
    view._feeButton = view._createButton;

    Node& well = kit::AsWell(kit::Column(body, "Guest", {.spacing = 16, .padding = 24}).Size(kFill, kFit));
    kit::Label(well, "Heading", Term("Have a code"), kit::kHeading);
    Node& row = kit::Row(well, "Entry", {.spacing = 20}).Size(kFill, kFit);
    view._roomNameInputField = kit::InputBox(row, "Code", Term("Room code"));
    // With the digit filter, 0427 can be typed, while 04275 is too long and 04a7 has a letter. The
    // limit is an upper bound, so the field can still hold a shorter code when Join is pressed.
    view._roomNameInputField->characterLimit = kRoomCodeLength;
    view._roomNameInputField->digitsOnly = true;
    kit::Button(row, "Join", Term("Join room"), Tone::Calm, Bind(view, &View::OnJoinRoomButtonClick))
        .node.Size(300, 120);
}

}  // namespace

void AddOnlineSetUps(Node& popups) {
    AddTwoFourPlayerView(popups);
    AddTeamUpView(popups);
    AddPlayWithFriendsView(popups);
}

}  // namespace Zuvo::Dadova
