/*
 * Runs the opponent search: showing the view draws the local player and starts a random countdown,
 * and opponents are filled in as they are reported. Running out of time and closing by hand both
 * end in QuitSearch, which quits the game and loads the home scene.
 */
#include "online/lobby/two_and_four_player_matchmaking_popup.h"

#include "core/enum_name.h"
#include "core/lookup.h"
#include "core/shell/scene_handler.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/seats/base_player_manager.h"
#include "online/notices.h"

namespace Zuvo::Dadova {

void TwoAndFourPlayerMatchmakingPopup::ShowView(const GameData& settings) {
    gameData = settings;
    ShowView();
}

void TwoAndFourPlayerMatchmakingPopup::ShowView() {
    SetView();
    // Must come before the label is drawn and the task starts, as both read it.
    time = Random::Int(minTime, maxTime);
    SetTimerText();
    BaseView::ShowView();
    StartTask(TimerCo());
}

void TwoAndFourPlayerMatchmakingPopup::HideView() {
    BaseView::HideView();
    // Ends the countdown, which would otherwise go on to quit the match once it reached zero.
    StopAllTasks();
}

void TwoAndFourPlayerMatchmakingPopup::SetView() {
    modeText->SetTerm(NameOf(gameData.gameMode));
    entryFeeText->SetNumber(gameData.entryFee);
    for (const Ref<Node>& view : playerProfileViewList)
        view->SetActive(gameData.playMode != PlayMode::TwoPlayer);
    playerProfileList.front().Show(InHome<PlayerProfile::PlayerProfileManager>().playerData);
}

// Filling a seat does not stop the countdown. The animations leave out the local player, so index
// 1 hides entry 0, and index 0 is out of range here.
void TwoAndFourPlayerMatchmakingPopup::SetOtherPlayer(const PlayerProfile::PlayerData& player, int index) {
    playerProfileList.at(index).Show(player);
    findingPlayerAnimations.at(index - 1)->SetActive(false);
}

void TwoAndFourPlayerMatchmakingPopup::SetTimerText() {
    _timerText->SetText(std::to_string(time) + "s");
}

Task TwoAndFourPlayerMatchmakingPopup::TimerCo() {
    while (time > 0) {
        co_await RealSeconds(1);
        --time;
        SetTimerText();
    }
    // Reached when the time runs out, or at once if it began at zero.
    QuitSearch(OnMatchNotFound);
}

void TwoAndFourPlayerMatchmakingPopup::OnMatchNotFound() {
    ShowNotice("Match Not Found, Please Try Again!");
}

void TwoAndFourPlayerMatchmakingPopup::OnCloseButtonClick() {
    // The player chose to leave, so no notice goes along.
    QuitSearch({});
    BaseView::OnCloseButtonClick();
}

void TwoAndFourPlayerMatchmakingPopup::QuitSearch(Action onHome) {
    auto& scenes = InHome<SceneHandler>();
    // The countdown can end while a close is already under way; the second call stops here, so the
    // game is not quit twice.
    if (scenes.IsLeavingFor(Constants::HOME_SCENE))
        return;
    InScene<BasePlayerManager>().OnQuitGame();
    scenes.LoadSceneAsync(Constants::HOME_SCENE, std::move(onHome));
}

}  // namespace Zuvo::Dadova
