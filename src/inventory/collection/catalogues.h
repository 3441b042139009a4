#pragma once

#include "core/id_lookup.h"
#include "core/json/engine_types.h"

namespace MorvaneFramework {
class RuntimeIdContainer;
}

namespace Zuvo::CollectionSystem {

// The catalogues of what the player collects. The first entry of each is the default item, and a name is a
// term.

enum class DiceType { None = 0, Special = 1, Basic = 2, Fusion = 3 };
BOOST_DESCRIBE_ENUM(DiceType, None, Special, Basic, Fusion)

struct DiceData {
    std::string name;
    ComponentId diceId;
    Sprite sprite;
    Sprite diceTexture;
    std::string colorHexId;
    DiceType diceType = DiceType::None;
};
BOOST_DESCRIBE_STRUCT(DiceData, (), (name, diceId, sprite, diceTexture, colorHexId, diceType))

struct DiceSO {
    std::vector<DiceData> diceDataList;

    const ComponentId& GetDefaultId() const { return diceDataList.at(0).diceId; }
    std::vector<DiceData> GetDicesByType(DiceType type) const;
    const DiceData* GetDiceByID(IdText id) const { return FindById(diceDataList, &DiceData::diceId, id); }
    // For showing: a stored or a peer's id may be one that this build lacks.
    const DiceData& GetDiceOrDefault(IdText id) const;
    std::vector<std::string> GetDiceDataIds() const { return IdsOf(diceDataList, &DiceData::diceId); }
    std::string FindFault() const { return FindIdFault(GetDiceDataIds()); }
};
BOOST_DESCRIBE_STRUCT(DiceSO, (), (diceDataList))

enum class TokenType { None = 0, Special = 1, Basic = 2, Fusion = 3 };
BOOST_DESCRIBE_ENUM(TokenType, None, Special, Basic, Fusion)

struct ColorThemeData {
    ComponentId colorId;
    // Drawn over a pawn of that colour, at the pawn's size.
    Sprite tokenTheme;
};
BOOST_DESCRIBE_STRUCT(ColorThemeData, (), (colorId, tokenTheme))

struct TokenData {
    std::string name;
    ComponentId tokenId;
    // The colour in which the collection shows the token.
    ComponentId colorId;
    std::vector<ColorThemeData> colorThemeDataList;
    TokenType tokenType = TokenType::None;

    const ColorThemeData* GetColorThemeData(IdText color) const {
        return FindById(colorThemeDataList, &ColorThemeData::colorId, color);
    }
    std::string FindFault() const {
        return GetColorThemeData(colorId) ? "" : "no theme for the token's own colour";
    }
};
BOOST_DESCRIBE_STRUCT(TokenData, (), (name, tokenId, colorId, colorThemeDataList, tokenType))

struct TokenSO {
    std::vector<TokenData> tokenDataList;

    const ComponentId& GetDefaultId() const { return tokenDataList.at(0).tokenId; }
    std::vector<TokenData> GetTokensByType(TokenType type) const;
    const TokenData* GetTokenByID(IdText id) const {
        return FindById(tokenDataList, &TokenData::tokenId, id);
    }
    // For showing: a stored or a peer's id may be one that this build lacks.
    const TokenData& GetTokenOrDefault(IdText id) const;
    std::vector<std::string> GetTokenDataIds() const { return IdsOf(tokenDataList, &TokenData::tokenId); }
    // No picture when the token or the colour is missing.
    Sprite GetTokenThemeSpriteById(IdText colorId, IdText tokenId) const;
    // For authoring: appends a token for each of `diceIds`, themed by the next four of `faceSpriteList`.
    void FillData(const MorvaneFramework::RuntimeIdContainer& playerid,
                  const MorvaneFramework::RuntimeIdContainer& diceIds,
                  const std::vector<Sprite>& faceSpriteList);
    std::string FindFault() const { return FindIdFault(GetTokenDataIds()); }
};
BOOST_DESCRIBE_STRUCT(TokenSO, (), (tokenDataList))

struct BoardDetails {
    ComponentId boardComponentId;
    std::string name;
    Sprite sprite;
    // A decoration for the collection's cards.
    Sprite metaSprite;
    Sprite backGroundSprite;
    ComponentId currencyType;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(BoardDetails, (),
                      (boardComponentId, name, sprite, metaSprite, backGroundSprite, currencyType, value))

struct BoardSO {
    std::vector<BoardDetails> _boardDetailsList;

    const ComponentId& GetDefaultId() const { return _boardDetailsList.at(0).boardComponentId; }
    std::vector<BoardDetails> GetBoards() const { return _boardDetailsList; }
    const BoardDetails* GetBoardDetailsById(IdText id) const {
        return FindById(_boardDetailsList, &BoardDetails::boardComponentId, id);
    }
    std::vector<std::string> GetAllBoardIds() const {
        return IdsOf(_boardDetailsList, &BoardDetails::boardComponentId);
    }
    std::string FindFault() const { return FindIdFault(GetAllBoardIds()); }
};
BOOST_DESCRIBE_STRUCT(BoardSO, (), (_boardDetailsList))

// One face of a dice, or one colour of a token.
struct FacesDetails {
    ComponentId faceId;
    ComponentId colorId;
    Sprite sprite;
};
BOOST_DESCRIBE_STRUCT(FacesDetails, (), (faceId, colorId, sprite))

// The faces of one dice or token.
struct FaceData {
    ComponentId cardId;
    std::vector<FacesDetails> facesDetailsList;

    const FacesDetails* FindFace(IdText faceId) const {
        return FindById(facesDetailsList, &FacesDetails::faceId, faceId);
    }
    Sprite GetFaceSpriteFromId(IdText faceId) const;
    const ComponentId* GetTokenColorIdFromId(IdText faceId) const;
};
BOOST_DESCRIBE_STRUCT(FaceData, (), (cardId, facesDetailsList))

struct FacesSO {
    std::vector<FaceData> _FacesDataList;

    const FaceData* GetFaceDataByFaceId(IdText faceId) const;
    const FacesDetails* GetFaceDetailsByFaceId(IdText faceId) const;
    const std::vector<FacesDetails>& GetFacesDetailsByDiceID(IdText ownerId) const;
    std::vector<std::string> GetAllFaceDataIds() const;
    std::string FindFault() const { return FindIdFault(GetAllFaceDataIds()); }
};
BOOST_DESCRIBE_STRUCT(FacesSO, (), (_FacesDataList))

}  // namespace Zuvo::CollectionSystem
