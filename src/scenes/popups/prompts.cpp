/*
 * Builds two question prompts on one pattern: a titled dialog with a picture, a question and a
 * pair of buttons bound to the popup's own handlers. The exit prompt is returned as a BaseView,
 * while the resume prompt is left for others to find.
 */
#include "scenes/kit/dialog.h"
#include "scenes/popups/popups.h"
#include "screens/popups/exit_game_view.h"
#include "screens/popups/load_game_pop_up.h"

namespace Zuvo::Dadova {

BaseView& AddExitPopup(Node& popups) {
    auto [popup, body] = kit::Dialog<ExitGameView>(popups, "ExitGameView", Term("Exit title"));
    kit::Icon(body, "Picture", "emoji:👋", 150);
    kit::Paragraph(body, "Description", Term("Exit question"));
    // Here No means staying in the game and Yes means leaving it.
    kit::TwoButtons(
        body, {"No", Term("Exit stay"), Tone::Calm, Bind(popup, &ExitGameView::OnNoButtonClicked)},
        {"Yes", Term("Exit leave"), Tone::Danger, Bind(popup, &ExitGameView::OnYesButtonClicked)});
    return popup;
}

void AddResumePopup(Node& popups) {
    auto [popup, body] = kit::Dialog<LoadGamePopUp>(popups, "LoadGamePopUp", Term("Resume title"));
    kit::Icon(body, "Picture", "boards/classic", 300);
    kit::Paragraph(body, "Description", Term("Resume question"));
    // No stands for a new game and Yes for going on with the old one, so swapping the handlers
    // would reverse the choice.
    kit::TwoButtons(
        body, {"No", Term("Resume new"), Tone::Calm, Bind(popup, &LoadGamePopUp::OnNoButtonClick)},
        {"Yes", Term("Resume continue"), Tone::Go, Bind(popup, &LoadGamePopUp::OnYesButtonClick)});
}

}  // namespace Zuvo::Dadova
