#include "rooms/config/config_texts.h"

namespace rooms {

ConfigTexts ComputeDefaultTexts([[maybe_unused]] Millis utcNow) {
    // PENDING(shell): add the leaderboard record that follows the calendar, under its remote key.
    return {};
}

}  // namespace rooms
