#pragma once

#include "events/fortune/fortune_room_game_play_view.h"

// The room's screen, and its two ways in.
namespace Zuvo::FortuneRoom {

class FreeFortuneRoomView : public Dadova::BaseView {
public:
    void OnFreeEntryButtonClick();
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    Ref<FortuneRoomGamePlayView> _gamePlayView;
};

// Counts down to the free entry, and sells entries meanwhile.
class PremiumFortuneRoomView : public Dadova::BaseView {
public:
    void SetPremiumRoom();
    void Show();
    void Hide() { GetNode().SetActive(false); }
    void StartTimer();
    // Shows the button that enters a run already paid for, or else the one that pays.
    void DisplayButton(bool isPaidFor);
    void OnEnterButtonClick();
    void OnReEnterButtonClick();

    Ref<Text> _reEnterCostText, _timerText;
    Ref<Button> _entryButton, _reEnterButton;
    Ref<Node> _timerGO;
    Ref<FortuneRoomGamePlayView> _fortuneRoomGamePlay;

private:
    Task CountDown();

    TaskHandle _timerCO;
};

// The rules. The back key passes them by.
class HotInfoPopup : public Dadova::BaseView {
public:
    void AddInBackList() override {}
};

class FortuneRoomView : public Dadova::BaseView {
public:
    void Init();
    // Starts the free run when it is open, and otherwise offers a paid one. Does nothing during a run.
    void ShowRoom();
    // Puts the run away and opens the room again.
    void EndRun();
    void OnBack() override { OnCloseButtonClick(); }
    void OnCloseButtonClick() override;
    void OnInfoButtonClick();

    Ref<FreeFortuneRoomView> _freeFortuneRoom;
    Ref<PremiumFortuneRoomView> _premiumFortuneRoom;
    Ref<FortuneRoomGamePlayView> gamePlayView;
    // Hidden during a run, which only its own buttons can end.
    Ref<Node> closeButton;

private:
    bool _isPrepared = false;
};

}  // namespace Zuvo::FortuneRoom
