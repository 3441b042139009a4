/*
 * Fills a player's portrait and name, and names the disc sprite for a seat colour.
 */
#include "screens/match/player_image_and_text.h"

#include "core/utility.h"
#include "engine/ui/text.h"
#include "inventory/profile/player_data.h"
#include "inventory/profile/portrait.h"

namespace Zuvo::Dadova {

void PlayerImageAndText::Show(const PlayerProfile::PlayerData& player) const {
    PlayerProfile::Portrait{playerImage, playerFrameImage, frameMaskImage}.Show(player);
    playerNameText->SetPlainText(player.playerName);
}

Sprite SeatRingSprite(const std::string& colorId) {
    // The colour's hex text follows the prefix directly, so each seat colour needs an asset of
    // that name.
    return "match/seat_ring" + Utility::GetColor(colorId).ToHex();
}

}  // namespace Zuvo::Dadova
