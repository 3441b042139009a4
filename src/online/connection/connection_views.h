#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// Says that the server cannot be reached, or that this computer's own could not start for want of a port,
// and offers a match on this device instead.
class NoInternetView : public BaseView {
public:
    Ref<Text> titleText, descriptionText;
    Ref<Node> retryButton;

    void OnRetryClick();
    void OnPlayOfflineClicked();
    void CheckForInternet(bool isConnected);

    void OnBack() override {}
    void OnEnable() override;
    void OnDisable() override;
};

// Offers to go back into a match with friends that was paused a moment ago.
class ReconnectOnlineGameView : public BaseView {
public:
    Ref<Button> reconnectButton;

    void OnReconnectClick();
    void OnCloseClicked();
    void SetReconnectButton(bool hasInternet);

    void OnBack() override {}
    void OnCloseButtonClick() override { OnCloseClicked(); }
};

}  // namespace Zuvo::Dadova
