#pragma once

#include "online/matchmaking/base_match_making_handler.h"

namespace Zuvo::Dadova {

// Public and team matches: enters a real room, hides it, and starts a match against this device's bots.
class FakeMatchMakingHandler : public BaseMatchMakingHandler {
public:
    void OnJoinedRoom() override;
};

}  // namespace Zuvo::Dadova
