#pragma once

#include "core/records/game_data.h"
#include "core/shell/base_view.h"
#include "screens/match/player_image_and_text.h"

namespace Zuvo::Dadova {

// The search of a public or team match: opponents arrive one by one while a countdown runs.
class TwoAndFourPlayerMatchmakingPopup : public BaseView {
public:
    // The local player first.
    std::vector<PlayerImageAndText> playerProfileList;
    // What a two-player match does not need.
    std::vector<Ref<Node>> playerProfileViewList;
    // One for each opponent.
    std::vector<Ref<Node>> findingPlayerAnimations;
    Ref<Text> modeText;
    Ref<Text> entryFeeText;
    Ref<Text> _timerText;
    // The countdown starts at minTime or more, and below maxTime.
    int minTime = 0;
    int maxTime = 0;
    GameData gameData;

    void ShowView(const GameData& settings);
    void ShowView() override;
    void HideView() override;
    void SetView();
    // The first opponent's seat is 1.
    void SetOtherPlayer(const PlayerProfile::PlayerData& player, int index);
    void SetTimerText();
    static void OnMatchNotFound();
    void OnCloseButtonClick() override;
    void OnBack() override { OnCloseButtonClick(); }

private:
    Task TimerCo();
    void QuitSearch(Action onHome);

    int time = 0;
};

}  // namespace Zuvo::Dadova
