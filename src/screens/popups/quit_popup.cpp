/*
 * Words the question by what the player stands to lose, then takes them out of the match and back
 * to the home scene. A won chest that is still on offer comes first and holds up the leaving.
 */
#include "screens/popups/quit_popup.h"

#include "core/shell/scene_handler.h"
#include "engine/ui/text.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/chests/game_play_slot_purchase_popup.h"
#include "match/results/game_over_handler.h"
#include "match/seats/i_player_manager.h"
#include "match/turns/game_manager.h"
#include "screens/common/open_view.h"
#include "screens/match/movement_fx.h"

namespace Zuvo::Dadova {
namespace {

const char* GetDescription(const GameData& match, const IPlayerManager& seats) {
    // Without an entry fee there is nothing to lose, so the seats are not asked.
    if (match.entryFee <= 0)
        return "Your game has been saved. Do you really want to quit?";
    // Team play drops the local id, so a finished seat there does not bring the congratulations.
    const auto local = match.playMode == PlayMode::Team ? std::nullopt : seats.GetLocalPlayerId();
    // Ranks count from 0, and a negative one means that the seat has no place yet.
    if (local && seats.GetPlayerRank(local->stringId) >= 0) {
        return "Congratulations!, You have won the game. You can leave any time you want, your rewards will "
               "be "
               "given to you.";
    }
    return "Are you sure you want to quit the game? You will lose the entry fee!";
}

}  // namespace

void QuitPopup::ShowView() {
    quitDescription->SetTerm(GetDescription(InHome<GameManager>().gameData, InScene<IPlayerManager>()));
    BaseView::ShowView();
}

void QuitPopup::OnYesButtonClick() {
    using ChestSystem::ChestSystemManager;
    PlayClick();
    if (const ChestType waiting = ChestSystem::WonChests::GetChestOnOffer(); waiting != ChestType::None) {
        InScene<ChestSystem::GamePlaySlotPurchasePopup>().ShowView(waiting);
        // The match goes on behind the offer, and Yes has to be pressed again to leave.
        return;
    }
    InScene<MovementFX>().StopAllMovement();
    InScene<IPlayerManager>().OnQuitGame();
    InHome<SceneHandler>().LoadSceneAsync(
        Constants::HOME_SCENE, Bind(InHome<ChestSystemManager>(), &ChestSystemManager::RedirectToNewchest));
}

}  // namespace Zuvo::Dadova
