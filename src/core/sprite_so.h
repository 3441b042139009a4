/*
 * Holds the pictures of each seat colour in two tables, one for pawns and one for player panels,
 * both searched by colour id. The getters return pointers, not copies.
 */
#pragma once

#include "core/id_lookup.h"
#include "core/json/engine_types.h"

namespace Zuvo {

struct PawnSpriteData {
    ComponentId colorId;
    Sprite baseSprite;
    Sprite themeSprite;
    Color pawnColor;
};
// Boost.Describe knows just the members named here, so a new field must join this list to be seen
// by code that uses the description.
BOOST_DESCRIBE_STRUCT(PawnSpriteData, (), (colorId, baseSprite, themeSprite, pawnColor))

struct PlayerUISpriteData {
    ComponentId colorId;
    Sprite profile;
    Sprite highlight;
    Sprite dark;
};
BOOST_DESCRIBE_STRUCT(PlayerUISpriteData, (), (colorId, profile, highlight, dark))

// The pictures of each seat colour.
struct SpriteSO {
    std::vector<PawnSpriteData> _pawnSprites;
    std::vector<PlayerUISpriteData> _playerUISprites;

    static SpriteSO Load();

    const PawnSpriteData* GetPawnSpriteData(IdText colorId) const {
        return FindById(_pawnSprites, &PawnSpriteData::colorId, colorId);
    }
    const PlayerUISpriteData* GetPlayerUISpriteData(IdText colorId) const {
        return FindById(_playerUISprites, &PlayerUISpriteData::colorId, colorId);
    }
};
BOOST_DESCRIBE_STRUCT(SpriteSO, (), (_pawnSprites, _playerUISprites))

}  // namespace Zuvo
