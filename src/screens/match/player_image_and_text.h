#pragma once

#include <string>

#include "core/behaviour.h"
#include "engine/assets/sprite.h"

namespace Zuvo::PlayerProfile {
struct PlayerData;
}

namespace Zuvo::Dadova {

// A player's portrait and name in a result or a lobby.
struct PlayerImageAndText {
    Ref<Image> playerFrameImage;
    Ref<Image> frameMaskImage;
    Ref<Image> playerImage;
    Ref<Text> playerNameText;

    void Show(const PlayerProfile::PlayerData& player) const;
};

// The disc in a seat's colour that its player's picture sits on.
Sprite SeatRingSprite(const std::string& colorId);

}  // namespace Zuvo::Dadova
