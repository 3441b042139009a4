/*
 * Builds two dialogs that are made without a way to close them: the terms, which ask for
 * agreement, and the notice of an update. kit::Dialog returns a view and a body; the code fills
 * the body and binds its buttons and links to methods of the view.
 */
#include "scenes/kit/dialog.h"
#include "scenes/loading/loading_scene.h"
#include "screens/popups/terms_and_condition_view.h"
#include "services/config/application_update.h"

namespace Zuvo::Dadova {

TermsAndConditionView& AddTermsView(Node& parent) {
    using View = TermsAndConditionView;
    auto [view, body] = kit::Dialog<View>(parent, "TermsView", Term("Terms title"), {.closable = false});
    Node& dice = kit::Row(body, "Dice", {.spacing = 20, .padding = 10});
    kit::Icon(dice, "Die", "dice/ruby_5", 150).GetNode().SetRotation(-12);
    kit::Icon(dice, "Die", "dice/lagoon_3", 150).GetNode().SetRotation(10);
    kit::Paragraph(body, "Text", Term("Terms text"));

    Node& links = kit::Column(body, "Links", {});
    kit::Link(links, "Terms", Term("Terms of service"), Bind(view, &View::OnTermsAndServicesClick));
    kit::Link(links, "Privacy", Term("Privacy policy"), Bind(view, &View::OnPrivacyPolicyClick));
    kit::Button(body, "Agree", Term("Agree"), Tone::Go, Bind(view, &View::OnAgreeButtonClicked))
        .node.Size(560, kit::kButtonHeight);
    return view;
}

void AddUpdatePopup(Node& parent) {
    using Popup = ApplicationUpdatePopup;
    auto [popup, body] = kit::Dialog<Popup>(parent, "UpdatePopup", Term("Update title"), {.closable = false});
    // Lifts the notice to the loader's layer, above other popups and toasts.
    popup.GetNode().SetSortingLayer(kit::kLoaderLayer);
    kit::Icon(body, "Picture", "emoji:🚀", 160);

    // Makes the part that both offers share, a text and the Update button, and returns the row of
    // buttons so that the caller can add another.
    const auto addOffer = [&body = body, &popup = popup](const char* name, const char* term) -> Node& {
        Node& offer = kit::Column(body, name, {.spacing = 44}).Size(kFill, kFit);
        kit::Paragraph(offer, "Text", Term(term));
        Node& choices = kit::Row(offer, "Choices");
        kit::Button(choices, "Update", Term("Update now"), Tone::Go, Bind(popup, &Popup::OnUpdateNowClick));
        return choices;
    };
    Node& choices = addOffer("Optional", "Update optional");
    // Added after Update but moved to index 0, so Later comes first in the row.
    kit::Button(choices, "Later", Term("Update later"), Tone::Calm, Bind(popup, &Popup::OnUpdateLaterClick))
        .node.SetSiblingIndex(0);
    // The parent of the row is the whole offer, so showing or hiding it takes the text and the
    // buttons together.
    popup._updateLater = choices.GetParent();
    popup._forceUpdate = addOffer("Forced", "Update forced").GetParent();
}

}  // namespace Zuvo::Dadova
