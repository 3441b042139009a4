/*
 * Builds the welcome-back popup: a dialog without a close button that holds confetti, a picture, a
 * text, a column for rewards and a Collect button. The column starts empty, and the view is given
 * a row builder to fill it with. A tap on Collect runs the view's OnCollectButton, and the
 * callback set here leads on to the manager.
 */
#include "core/lookup.h"
#include "events/welcome_back/welcome_back_manager.h"
#include "events/welcome_back/welcome_back_view.h"
#include "scenes/events/events.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/effects.h"

namespace Zuvo::Dadova {
namespace {

using namespace WelcomeBack;

WelcomeReward& AddRewardRow(Node& parent) {
    Node& node =
        kit::AsCard(kit::Row(parent, "Reward", {.spacing = 28, .padding = {32, 0, 48, 8}}).Size(kFill, 170));
    auto& row = node.Add<WelcomeReward>();
    row._rewardImage = kit::Icon(node, "Picture", {}, 120);
    row._rewardTitle = kit::Label(node, "Title", {}, kit::kHeading.Sized(50));
    kit::Spacer(node);
    row._rewardAmount = kit::Label(node, "Amount", {}, kit::kStrong.Sized(68));
    return row;
}

}  // namespace

void AddWelcomeBackView(Node& popups) {
    auto [view, body] = kit::Dialog<WelcomeBackView>(popups, "WelcomeBack", Term("Welcome back title"),
                                                     {.closable = false, .ribbon = Tone::Gold});
    kit::Confetti(view.GetNode());
    kit::Icon(body, "Picture", "emoji:🎁", 160);
    kit::Paragraph(body, "Text", Term("Welcome back text"));
    view._contentRectTransform = kit::Column(body, "Rewards", {.spacing = 20}).Size(kFill, kFit);
    // Stored as a function and not called here. A call makes one row under the given parent, with
    // picture, title and amount still blank for the caller to fill in.
    view.welcomeRewardTemplate = AddRewardRow;
    view._collectButton =
        kit::Button(body, "Collect", Term("Collect"), Tone::Go, Bind(view, &WelcomeBackView::OnCollectButton))
            .button;
    view._collectButton->GetNode().Size(560, kit::kButtonHeight);
    // The manager is kept from an earlier Home, or not yet registered: it can only be looked up later.
    view.SetOnCollectButton([] { InHome<WelcomeBackManager>().OnCollect(); });
}

}  // namespace Zuvo::Dadova
