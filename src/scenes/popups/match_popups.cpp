/*
 * Builds the popups that a match can open: the menu with its summary of the match, the settings
 * and the quit prompt. Layout is done here once, while the popups keep references to the labels
 * and tokens whose content depends on the match. The quit prompt is handed back to the caller.
 */
#include "core/sprite_so.h"
#include "scenes/kit/dialog.h"
#include "scenes/popups/popups.h"
#include "screens/popups/menu_popup.h"
#include "screens/popups/quit_popup.h"

namespace Zuvo::Dadova {
namespace {

void AddMatchSummary(Node& body, MenuPopup& popup) {
    Node& well = kit::AsWell(kit::Column(body, "Summary", {.spacing = 16, .padding = 28}).Size(kFill, kFit));
    Node& tokens = kit::Row(well, "Tokens", {.spacing = 14});
    // One token is made for each pawn sprite, in the order of the sprite list, so an index into
    // _tokenList matches the same index into _pawnSprites.
    for (const PawnSpriteData& pawn : SpriteSO::Load()._pawnSprites) {
        Node& token = kit::Icon(tokens, pawn.colorId.stringId, pawn.baseSprite, 104).GetNode();
        kit::Backdrop(token, "Mark", pawn.themeSprite);
        popup._tokenList.emplace_back(token);
    }
    Node& modes = kit::Row(well, "Modes", {.spacing = 18});
    // Mode, variant and reward start without a value from here; the popup reaches the labels
    // through these fields.
    popup._modeText = kit::Label(modes, "Mode", {}, kit::kStrong.Sized(44));
    kit::Icon(modes, "Dot", kit::Flat(kit::kSoftInk, kRound), 14);
    popup._localize = kit::Label(modes, "Variant", {}, kit::kStrong.Sized(44));
    Node& prize = kit::Row(well, "Prize", {.spacing = 20});
    kit::Label(prize, "Label", Term("First prize"), kit::kHeading);
    popup._rewardText = kit::Amount(prize, "Reward", "icons/coin").label;
}

void AddMenuPopup(Node& popups) {
    auto [popup, body] = kit::Dialog<MenuPopup>(popups, "MenuPopup", Term("Menu"), {.width = 860});
    AddMatchSummary(body, popup);
    // The term serves both as the node's name and as the key of its caption, and the handler is
    // passed as a member pointer, so one line adds a menu entry.
    const auto add = [&](const char* term, Sprite icon, Tone tone, void (MenuPopup::*action)()) {
        kit::Button(body, term, icon, Term(term), tone, Bind(popup, action))
            .node.Size(kFill, kit::kButtonHeight);
    };
    add("Rules", "icons/info", Tone::Calm, &MenuPopup::OnInfoButtonClick);
    add("Settings", "icons/gear", Tone::Frame, &MenuPopup::OnSettingButtonClick);
    add("Quit", "icons/back", Tone::Danger, &MenuPopup::OnBackButtonClick);
}

QuitPopup& AddQuitPopup(Node& popups) {
    auto [popup, body] = kit::Dialog<QuitPopup>(popups, "QuitPopup", Term("Quit title"));
    kit::Icon(body, "Picture", "emoji:🚪", 150);
    popup.quitDescription = kit::Paragraph(body, "Description");
    kit::TwoButtons(body, {"No", Term("No"), Tone::Calm, Bind(popup, &QuitPopup::OnNoButtonClick)},
                    {"Yes", Term("Yes"), Tone::Danger, Bind(popup, &QuitPopup::OnYesButtonClick)});
    return popup;
}

}  // namespace

BaseView& AddMatchPopups(Node& popups) {
    AddMenuPopup(popups);
    // False leaves out the tutorial button, which a running match does not offer.
    AddSettingPopups(popups, false);
    return AddQuitPopup(popups);
}

}  // namespace Zuvo::Dadova
