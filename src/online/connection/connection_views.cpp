/*
 * Handles the buttons of two connection dialogs and passes the work on to the connection manager
 * and the home view. In the first, a retry puts up the busy view and starts a check, whose
 * callback takes the busy view down and hides the dialog only on success. Its texts and its retry
 * button are chosen anew each time it is enabled. The second asks for a reconnect or leaves the
 * room.
 */
#include "online/connection/connection_views.h"

#include "core/audio/sound_manager.h"
#include "core/device.h"
#include "core/lookup.h"
#include "core/shell/back_handler.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "online/connection/connection_manager.h"
#include "online/notices.h"
#include "platform/http.h"
#include "screens/home/home_view.h"

namespace Zuvo::Dadova {

void NoInternetView::OnRetryClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    ShowBusyView(true);
    Connection().CheckConnection(Bind(*this, &NoInternetView::CheckForInternet));
}

void NoInternetView::OnPlayOfflineClicked() {
    Sounds().PlaySfx(SFXType::Clicked);
    // Closing comes first, so that a view which the home view's handler may put up is not closed
    // with the rest.
    GetBackHandler()->CloseAll();
    InScene<HomeView>().OnOfflineButtonClick();
}

void NoInternetView::CheckForInternet(bool isConnected) {
    ShowBusyView(false);
    if (isConnected)
        HideView();
}

// Asking again cannot help while other programs hold every port that this computer's server may take.
void NoInternetView::OnEnable() {
    const std::optional<platform::HeldPorts> held = Device().http.GetHeldPorts();
    // Set on both paths, since an earlier enable may have left the button hidden.
    retryButton->SetActive(!held);
    if (!held) {
        titleText->SetTerm("No connection");
        return descriptionText->SetTerm("No connection description");
    }
    titleText->SetTerm("Server ports held");
    descriptionText->SetTerm("Server ports held description");
    descriptionText->SetParam("FIRST", std::to_string(held->first));
    descriptionText->SetParam("LAST", std::to_string(held->last));
}

// The periodic check switches the node off without hiding the view; left on the list, it would block the key.
void NoInternetView::OnDisable() {
    if (const auto backHandler = GetBackHandler())
        backHandler->Remove(*this);
}

void ReconnectOnlineGameView::OnReconnectClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    // Switched off before the request, so that a second press cannot ask again meanwhile.
    reconnectButton->SetInteractable(false);
    Connection().ReconnectOnlineGame();
}

void ReconnectOnlineGameView::OnCloseClicked() {
    Sounds().PlaySfx(SFXType::Clicked);
    Connection().LeaveRoom();
    HideView();
}

void ReconnectOnlineGameView::SetReconnectButton(bool hasInternet) {
    reconnectButton->SetInteractable(!hasInternet);
}

}  // namespace Zuvo::Dadova
