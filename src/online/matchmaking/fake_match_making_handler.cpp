#include "online/matchmaking/fake_match_making_handler.h"

#include "core/constants.h"
#include "online/connection/connection_manager.h"

namespace Zuvo::Dadova {

void FakeMatchMakingHandler::OnJoinedRoom() {
    // Coming back after a drop in the middle of a search must not start the match a second time either.
    if (!TakeSearch() || Connection().IsResuming())
        return;
    Rooms().SetAutomaticSceneLoading(false);
    Rooms().SetRoomProperties({{rooms::kSceneProperty, Constants::FAKEGAMEPLAY_SCENE}});
    StartMatch();
}

}  // namespace Zuvo::Dadova
