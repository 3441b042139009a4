/*
 * Builds the settings popup and the two popups that hang on it, the credits and the language view.
 * The settings body holds a list of switch rows, a grid of buttons and a footer with links and the
 * user id. Rows and buttons forward taps to handlers of the popup, and the popup gets references
 * to the nodes that show each switch as on or off.
 */
#include "scenes/common/common_popups.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"
#include "scenes/popups/popups.h"
#include "screens/popups/credit_popup.h"
#include "screens/popups/setting_popup.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kRowHeight = 104, kCreditsSpeed = 70;

// The whole row takes the tap, so the switch at its end needs no handler. The returned pair of
// nodes is how the caller shows the state.
kit::SwitchLooks AddSwitchRow(Node& list, const std::string& term, Sprite icon, Action flip) {
    Node& row = kit::Row(list, term, {.spacing = 22}).Size(kFill, kRowHeight);
    // The popup plays the click, where there is one.
    row.Add<Button>(std::move(flip)).sinks = false;
    kit::Icon(row, "Icon", icon, 68);
    kit::Label(row, "Label", Term(term), kit::kStrong.Sized(46).Aligned(TextAlign::Left))
        .GetNode()
        .Size(kFill, kFit);
    return kit::AddSwitchLooks(row.AddChild("Switch"));
}

void AddSwitches(Node& body, SettingPopup& popup) {
    Node& list = kit::AsWell(kit::Column(body, "Switches", {.padding = {32, 16}}).Size(kFill, kFit));
    // The last two parameters are references to fields of the popup, so the assignments below fill
    // the popup itself. Each call has to pass the on and off fields of the same setting, in that
    // order.
    const auto add = [&](const char* term, Sprite icon, void (SettingPopup::*flip)(), Ref<Node>& on,
                         Ref<Node>& off) {
        const kit::SwitchLooks looks = AddSwitchRow(list, term, icon, Bind(popup, flip));
        on = looks.whenOn;
        off = looks.whenOff;
    };
    add("Music", "emoji:🎵", &SettingPopup::OnMusicButtonClick, popup._musicOnGO, popup._musicOffGO);
    add("Sound", "emoji:🔊", &SettingPopup::OnSFXButtonClick, popup._SFXOnGO, popup._SFXOffGO);
    add("Vibration", "emoji:📳", &SettingPopup::OnVibrateButtonClick, popup._vibrateOnGO, popup._vibrateOffGO);
    add("Notifications", "emoji:🔔", &SettingPopup::OnNotificationButtonClick, popup._notificationOnGO,
        popup._notificationOffGO);
    add("Chat", "emoji:💬", &SettingPopup::OnChatButtonClick, popup._chatOnGO, popup._chatOffGO);
}

void AddButton(Node& grid, const std::string& term, Sprite icon, Tone tone, Action action) {
    const kit::ButtonParts parts = kit::Button(grid, term, icon, Term(term), tone, std::move(action));
    parts.label.SetFontSize(42);
}

// One term gives two captions: "Credits game" is the heading and "Credits game text" is the
// paragraph. A new credit therefore needs both entries in the localization.
void AddCredit(Node& roll, const std::string& term) {
    kit::Spacer(roll, 24);
    kit::Label(roll, "Heading", Term(term), kit::kHeading);
    kit::Paragraph(roll, "Text", Term(term + " text"), kit::kBody.Sized(36));
}

CreditPopup& AddCredits(Node& popups) {
    auto [popup, body] = kit::Dialog<CreditPopup>(popups, "CreditPopup", Term("Credits"), {.height = 1240});
    // The window fills the body and clips, so the part of the roll that is outside it stays hidden
    // while the roll moves.
    Node& window = body.AddChild("Window").Size(kFill, kFill).SetClips(true);
    // The roll is as tall as its content and hangs from the top of the window, so adding a credit
    // makes it longer without changing the dialog.
    Node& roll =
        kit::Column(window, "Roll", {.spacing = 10, .padding = {0, 40}}).Size(kFill, kFit).At(Anchor::Top);
    kit::Logo(roll).SetScale(0.85f);
    for (const char* term :
         {"Credits game", "Credits lettering", "Credits emoji", "Credits libraries", "Credits thanks"})
        AddCredit(roll, term);
    // The popup is given the roll, not the window: moving the window would move the clipping edge
    // along with the text.
    popup.transformContent = roll;
    popup.moveSpeed = kCreditsSpeed;
    return popup;
}

}  // namespace

void AddSettingPopups(Node& popups, bool offersTutorial) {
    auto [popup, body] = kit::Dialog<SettingPopup>(popups, "SettingPopup", Term("Settings"));
    AddSwitches(body, popup);

    // Two cells of 386 with a gap of 24 make the grid 796 units wide. With the tutorial there are
    // four buttons in two full rows; without it there are three, and centerLastRow puts the third
    // in the middle.
    Node& grid = kit::Grid(body, "Buttons",
                           {.columns = 2, .cell = {386, 120}, .spacing = {24, 24}, .centerLastRow = true});
    AddButton(grid, "Language", "emoji:🌍", Tone::Calm, Bind(popup, &SettingPopup::OnLanguageButtonClick));
    if (offersTutorial)
        AddButton(grid, "Tutorial", "emoji:🎓", Tone::Go,
                  Bind(popup, &SettingPopup::OnPlayTutorialButtonClick));
    AddButton(grid, "Support", "emoji:💌", Tone::Gold, Bind(popup, &SettingPopup::OnSupportButtonClick));
    // The credits dialog is created in the middle of this line, since the button needs an existing
    // popup to bind to. It becomes a child of popups, beside the settings and not inside them.
    AddButton(grid, "Credits", "emoji:🎬", Tone::Frame, Bind(AddCredits(popups), &CreditPopup::ShowView));

    Node& footer = kit::Column(body, "Footer", {}).Size(kFill, kFit);
    Node& links = kit::Row(footer, "Links", {.spacing = 64});
    kit::Link(links, "Terms", Term("Settings terms"),
              Bind(popup, &SettingPopup::OnTermAndConditionButtonClick));
    kit::Link(links, "Privacy", Term("Settings privacy"),
              Bind(popup, &SettingPopup::OnPrivacyPolicyButtonClick));
    // The label starts empty, and the popup holds it to show the id.
    popup._flurryUserIdText = kit::Label(footer, "UserId", {}, kit::kNote.Sized(28).Colored(kit::kSoftInk));
    AddLanguageView(popups);
}

}  // namespace Zuvo::Dadova
