/*
 * Resetting forgets the resumed match without running the base class's reset.
 */
#include "screens/tutorials/tutorial_player_manager.h"

#include "match/lookup.h"

namespace Zuvo::Dadova {

void TutorialPlayerManager::ResetGamePlayData() {
    ForgetResumedMatch();
}

}  // namespace Zuvo::Dadova
