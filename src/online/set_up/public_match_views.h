#pragma once

#include "online/set_up/match_set_up_view.h"

namespace Zuvo::Dadova {

// The set-up of a match whose opponents are searched for.
class PublicMatchView : public MatchSetUpView {
public:
    Ref<Button> _startButton;

    void ShowView() override;
    void HideView() override;
    void OnStartButtonClick();

protected:
    virtual void SetDefaultData() = 0;
    void OnConnectFailed() override;
    void OnCurrencyAnimationComplete() override;

private:
    // Static, because this view goes with Home before the search begins.
    static void OnSceneLoaded(const GameData& gameData, const Ref<BaseMatchMakingHandler>& handler);
};

// Two or four players, each for themselves.
class TwoFourPlayerView : public PublicMatchView {
public:
    Ref<Toggle> _twoPlayerToggle;
    Ref<Toggle> _fourPlayerToggle;

    void OnTwoPlayerButtonClick();
    void OnFourPlayerButtonClick() { OnTwoPlayerButtonClick(); }
    void SetModeData() override;
    void SetPlayerMode();

private:
    void SetDefaultData() override { MatchSetUpView::SetDefaultData({}); }
};

// Two against two.
class TeamUpView : public PublicMatchView {
public:
    // The screen has no host or join controls, so this may be empty.
    Ref<InputField> _roomNameInputField;

    void OnHostButtonClick();
    void OnJoinRoomButtonClick();

private:
    void SetDefaultData() override { MatchSetUpView::SetDefaultData({.playMode = PlayMode::Team}); }
};

}  // namespace Zuvo::Dadova
