/*
 * Runs one endless task while enabled, which swaps in random pictures after random pauses.
 */
#include "online/lobby/match_making_fx.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace Zuvo::Dadova {

void MatchMakingFX::OnEnable() {
    // A second enable would otherwise leave two loops drawing over each other.
    StopMmCo();
    mmCo = StartTask(DoAnimation());
}

Task MatchMakingFX::DoAnimation() {
    while (true) {
        profileImage->SetSprite(Random::Pick(profileSprites));
        // One index serves both lists, so frame and half frame match.
        const int frame = Random::Int(0, static_cast<int>(frameSprites.size()));
        frameImage->SetSprite(frameSprites.at(frame));
        halfFrameImage->SetSprite(halfFrameSprites.at(frame));
        co_await Seconds(Random::Float(minDelay, maxDelay));
    }
}

}  // namespace Zuvo::Dadova
