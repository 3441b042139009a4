#pragma once

#include "online/set_up/match_set_up_view.h"

namespace Zuvo::Dadova {

// The set-up of a match with friends: host a room, or join one by its code.
class PlayWithFriendsView : public MatchSetUpView {
public:
    Ref<Toggle> _twoPlayerToggle;
    Ref<Toggle> _threePlayerToggle;
    Ref<Toggle> _fourPlayerToggle;
    Ref<Toggle> _teamUpToggle;
    Ref<InputField> _roomNameInputField;
    Ref<Button> _createButton;

    void ShowView() override;
    void HideView() override;
    void OnTwoPlayerButtonClick() { OnCountChosen(); }
    void OnThreePlayerButtonClick() { OnCountChosen(); }
    void OnFourPlayerButtonClick() { OnCountChosen(); }
    void OnTeamUpButtonClick();
    void OnHostButtonClick();
    void OnJoinRoomButtonClick();
    // No room could be created: the player may try again.
    void OnHostingFailed();
    void SetModeData() override;
    void SetPlayerMode();

private:
    void SetDefaultData();
    void OnCountChosen();
    void ConnectAfresh(Action action);
    void OnConnectFailed() override;
    void OnCurrencyAnimationComplete() override;
};

}  // namespace Zuvo::Dadova
