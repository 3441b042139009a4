#pragma once

#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace Zuvo::PlayerProfile {

struct PlayerData;

// The three images of an avatar in its frame; scenes/inventory/portrait.h builds them.
struct Portrait {
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> mask;

    // An avatar or a frame that the catalogues lack shows the default one.
    void Show(const PlayerData& player) const;
};

}  // namespace Zuvo::PlayerProfile
