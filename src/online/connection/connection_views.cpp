#include "online/connection/connection_views.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/shell/back_handler.h"
#include "engine/ui/button.h"
#include "online/connection/connection_manager.h"
#include "online/notices.h"
#include "screens/home/home_view.h"

namespace Zuvo::Dadova {

void NoInternetView::OnRetryClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    ShowBusyView(true);
    Connection().CheckConnection(Bind(*this, &NoInternetView::CheckForInternet));
}

void NoInternetView::OnPlayOfflineClicked() {
    Sounds().PlaySfx(SFXType::Clicked);
    GetBackHandler()->CloseAll();
    InScene<HomeView>().OnOfflineButtonClick();
}

void NoInternetView::CheckForInternet(bool isConnected) {
    ShowBusyView(false);
    if (isConnected)
        HideView();
}

// The periodic check switches the node off without hiding the view; left on the list, it would block the key.
void NoInternetView::OnDisable() {
    if (const auto backHandler = GetBackHandler())
        backHandler->Remove(*this);
}

void ReconnectOnlineGameView::OnReconnectClick() {
    Sounds().PlaySfx(SFXType::Clicked);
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
