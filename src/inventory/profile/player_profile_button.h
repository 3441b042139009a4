#pragma once

#include "core/behaviour.h"
#include "inventory/profile/portrait.h"

namespace Zuvo::PlayerProfile {

// The player's badge on the home page.
class PlayerProfileButton : public CustomBehaviour {
public:
    Portrait portrait;
    Ref<Text> _playerNameText;
    Ref<Text> _levelNameText;
    Ref<Image> contryFlagImage;

    void SetView();
    void SetXpValue();
};

}  // namespace Zuvo::PlayerProfile
