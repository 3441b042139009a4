#pragma once

#include <optional>
#include <string>

#include "core/json/json.h"
#include "core/records/game_data.h"
#include "inventory/profile/player_data.h"

// Whatever comes from a room was written by another device, and is checked here before the game uses it.
namespace Zuvo::Dadova::PeerInput {

constexpr std::size_t kLongestPhrase = 60;

// None when the text is not the JSON of a T.
template <class T>
std::optional<T> Parse(const std::string& text) {
    try {
        return Utility::DeserializeObject<std::optional<T>>(text);
    } catch (const Json::Error&) {
        return std::nullopt;
    }
}

// One line of valid UTF-8, at most that many characters long.
std::string BoundText(const std::string& text, std::size_t characters);
// Cuts the profile's texts and lists down to what an honest one holds.
PlayerProfile::PlayerData BoundProfile(PlayerProfile::PlayerData profile);
// A text that is no profile gives a nameless one with the default items.
PlayerProfile::PlayerData ReadProfile(const std::string& text);
// Whether the variant, the mode and the fee are ones that the set-up screens offer.
bool IsOffered(const GameData& settings);

}  // namespace Zuvo::Dadova::PeerInput
