/*
 * Fills the seat picture tables from a JSON tuning file.
 */
#include "core/sprite_so.h"

#include "core/tuning.h"

namespace Zuvo {

SpriteSO SpriteSO::Load() {
    return LoadTuning<SpriteSO>("catalogues/seat_sprites.json");
}

}  // namespace Zuvo
