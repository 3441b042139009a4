/*
 * Adapts a match seat to the scripted first match by letting the base class do its work and then
 * adjusting the result. Both ways of readying a pawn end in RingIfPointed, which asks the scene's
 * GamePlayTutorial for the next pointed cell.
 */
#include "screens/tutorials/tutorial_player.h"

#include "core/constants.h"
#include "core/lookup.h"
#include "engine/ui/image.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/board/cell.h"
#include "match/lookup.h"
#include "match/pawns/pawn_look.h"
#include "match/pawns/pawn_movement_handler.h"
#include "screens/match/base_player_ui.h"
#include "screens/tutorials/game_play_tutorial.h"

namespace Zuvo::Dadova {

void TutorialPlayer::Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
                          const UserData* userData) {
    Player::Init(uiIndex, userName, spriteSO, index, userData);
    // Seats of another colour stop here and keep the picture that the base Init left.
    if (GetColorId().stringId != Constants::RED)
        return;
    const auto& profile = InHome<PlayerProfile::PlayerProfileManager>();
    if (auto* panel = dynamic_cast<PlayerUI*>(GetPlayerUI()))
        panel->profilePic->SetSprite(
            profile.profileDataSO.GetAvatarOrDefault(profile.playerData.avatarId).GetItemSprite());
}

void TutorialPlayer::MakePawnReadyForTap(IPawn& pawn, const std::vector<int>& applicableRolls) {
    Player::MakePawnReadyForTap(pawn, applicableRolls);
    RingIfPointed(pawn);
}

void TutorialPlayer::MakePawnReadyForTapForStartPos(IPawn& pawn) {
    Player::MakePawnReadyForTapForStartPos(pawn);
    RingIfPointed(pawn);
}

// In the same frame as the ring came on, before anything is drawn.
void TutorialPlayer::RingIfPointed(IPawn& pawn) const {
    // Cells are compared by node identity. With no pointed cell the ring stays as it is; with one,
    // a pawn that stands on no cell loses its ring too.
    const Node* pointed = InScene<GamePlayTutorial>().GetNextPointedCell();
    const Cell* cell = CellOf(pawn);
    if (pointed && (!cell || &cell->GetNode() != pointed))
        pawn.GetPawnUI().ToggleHighlight(false);
}

}  // namespace Zuvo::Dadova
