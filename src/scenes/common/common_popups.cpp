/*
 * Builds the language, no-ads and buffering views as node trees under the caller's parent, and
 * binds their buttons to methods of the view components. The components find their parts through
 * references filled in here, so a part that is built but not assigned stays unknown to its view.
 */
#include "scenes/common/common_popups.h"

#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"
#include "screens/common/buffering_view.h"
#include "screens/common/language_selection_view.h"
#include "screens/common/no_ads_popup.h"

namespace Zuvo::Dadova {
namespace {

// `name` only names the node. The label is created without text and handed over through `text`, so
// the caption has to be set elsewhere.
LanguageButtonView& AddLanguageButton(Node& body, const char* name, const char* code, const char* flag) {
    Node& node = kit::AsWell(body.AddChild(name).Size(kFill, 150));
    auto& button = node.Add<LanguageButtonView>();
    button.buttonImage = node.Get<Image>();
    button.setLanguage = node.Add<SetLanguage>();
    button.setLanguage->_Language = code;
    kit::AsButton(node, Bind(*button.setLanguage, &SetLanguage::OnClick));

    const Box chosen{.radius = 36, .top = kWhite, .border = 8, .borderColor = kit::kCalm};
    // The frame and the tick hang under this one node, so switching `selectedObject` shows or
    // hides both, while the flag and the label stay.
    Node& selected = kit::Backdrop(node, "Selected", chosen).GetNode();
    Node& tick =
        kit::Icon(selected, "Tick", kit::Flat(kit::kGo, kRound), 80).GetNode().At(Anchor::Right, {-36, 0});
    kit::Icon(tick, "Icon", "icons/check", 52);
    button.selectedObject = selected;
    kit::Icon(node, "Flag", flag, 104).GetNode().At(Anchor::Left, {36, 0});
    button.text = kit::Label(node, "Label", {}, kit::kStrong.Sized(56));
    return button;
}

}  // namespace

Node& AddLanguageView(Node& parent) {
    using View = LanguageSelectionView;
    auto [view, body] = kit::Dialog<View>(parent, "LanguageView", Term("Language"));
    // Drops whatever the dialog subscribed to its close button, so that a tap runs OnCloseClick
    // alone.
    kit::GetCloseButton(body).onClick.Clear();
    kit::GetCloseButton(body).onClick.Subscribe(Bind(view, &View::OnCloseClick));
    // A braced list is evaluated from left to right, so its order is also the order in which the
    // buttons join the body, ahead of the Ok button.
    view.languageButtonsView = {AddLanguageButton(body, "English", "en", "emoji:🇬🇧"),
                                AddLanguageButton(body, "Spanish", "es", "emoji:🇪🇸")};
    kit::Spacer(body, 0);
    kit::Button(body, "Ok", Term("OK"), Tone::Go, Bind(view, &View::OnOkClick))
        .node.Size(480, kit::kButtonHeight);
    return view.GetNode();
}

void AddNoAdsPopup(Node& parent) {
    auto [popup, body] = kit::Dialog<NoAdsPopup>(parent, "NoAdsPopup", Term("No ads title"));
    kit::Icon(body, "Picture", "emoji:📺", 160);
    kit::Paragraph(body, "Text", Term("No ads text"));
    kit::Button(body, "Ok", Term("OK"), Tone::Calm, Bind(popup, &NoAdsPopup::OnCloseButtonClick));
}

void AddBufferingView(Node& parent) {
    // The view has no button of its own, so whoever shows it also has to take it away.
    Node& view = kit::AddViewNode(parent, "BufferingView").SetBlocksTaps(true);
    view.Add<BufferingView>();
    kit::Backdrop(view, "Dim", kit::Flat(kit::kNight.WithAlpha(0.72f), 0));
    Node& column = kit::Column(view, "Sign", {.spacing = 48});
    kit::BusyDots(column);
    kit::Label(column, "Caption", Term("Please wait"));
}

}  // namespace Zuvo::Dadova
