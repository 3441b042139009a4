/*
 * Resumes or discards the saved match. Both getters go through ReadSavedMatch, which makes the
 * save the resumed match, so either may be called first.
 */
#include "screens/popups/load_game_pop_up.h"

#include "core/wallet/data_manager.h"
#include "match/lookup.h"
#include "match/turns/game_manager.h"
#include "screens/common/open_view.h"
#include "screens/home/offline_play_selection_view.h"

namespace Zuvo::Dadova {

const GamePlayData& LoadGamePopUp::ReadSavedMatch() {
    // value() throws when nothing is saved, so a save must exist by now.
    ResumeMatch(Wallet().GetGamePlayDataPrefs().value());
    return *ResumedMatch();
}

SelectionData LoadGamePopUp::GetOfflineGameInitData() {
    const GamePlayData& saved = ReadSavedMatch();
    // A save without names shows the ids instead.
    return {saved.PlayerIds, saved.userNames.value_or(saved.PlayerIds)};
}

GameData LoadGamePopUp::GetGameData() {
    const GameData& saved = ReadSavedMatch().gameData;
    return {saved.gameMode, saved.playMode};
}

void LoadGamePopUp::OnYesButtonClick() {
    PlayClick();
    InHome<GameManager>().LoadOfflineGame(GetGameData(), GetOfflineGameInitData());
    HideView();
}

void LoadGamePopUp::OnNoButtonClick() {
    // Both copies must go, or the next match would start from the discarded one.
    Wallet().SetGamePlayDataPrefs(std::nullopt);
    ForgetResumedMatch();
    HideView();
    ClickAndShow<OfflinePlaySelectionView>();
}

}  // namespace Zuvo::Dadova
