/*
 * Answers lookups in the dice, token and face catalogues by scanning their lists. Lookups that
 * return pointers or references point into the catalogue itself, so they hold only while its lists
 * stay unchanged. A missing id gives null, an empty sprite or an empty list, except in the
 * OrDefault methods, which fall back to the first entry.
 */
#include "inventory/collection/catalogues.h"

#include "framework/runtime_id_container.h"

namespace Zuvo::CollectionSystem {

std::vector<DiceData> DiceSO::GetDicesByType(DiceType type) const {
    // Filters a copy, so the catalogue keeps its order and the caller owns the result.
    std::vector<DiceData> dices = diceDataList;
    std::erase_if(dices, [&](const DiceData& dice) { return dice.diceType != type; });
    return dices;
}

const DiceData& DiceSO::GetDiceOrDefault(IdText id) const {
    const DiceData* dice = GetDiceByID(id);
    // An empty catalogue has no default to fall back on, and at(0) throws.
    return dice ? *dice : diceDataList.at(0);
}

std::vector<TokenData> TokenSO::GetTokensByType(TokenType type) const {
    std::vector<TokenData> tokens = tokenDataList;
    std::erase_if(tokens, [&](const TokenData& token) { return token.tokenType != type; });
    return tokens;
}

const TokenData& TokenSO::GetTokenOrDefault(IdText id) const {
    const TokenData* token = GetTokenByID(id);
    return token ? *token : tokenDataList.at(0);
}

Sprite TokenSO::GetTokenThemeSpriteById(IdText colorId, IdText tokenId) const {
    const TokenData* token = GetTokenByID(tokenId);
    const ColorThemeData* theme = token ? token->GetColorThemeData(colorId) : nullptr;
    return theme ? theme->tokenTheme : Sprite();
}

// The sprites run token by token, then colour by colour: for two ids, sprites 0 to 3 go to the
// first token and 4 to 7 to the second. At least four player ids and four sprites per token are
// needed, or at() throws with the tokens so far already added. The name, own colour and type are
// left at their defaults.
void TokenSO::FillData(const MorvaneFramework::RuntimeIdContainer& playerid,
                       const MorvaneFramework::RuntimeIdContainer& diceIds,
                       const std::vector<Sprite>& faceSpriteList) {
    constexpr std::size_t kColors = 4;
    std::size_t sprite = 0;
    for (const ComponentId& id : diceIds.GetIds()) {
        TokenData& token = tokenDataList.emplace_back();
        token.tokenId = id;
        for (std::size_t color = 0; color < kColors; ++color)
            token.colorThemeDataList.push_back({playerid.GetIds().at(color), faceSpriteList.at(sprite++)});
    }
}

Sprite FaceData::GetFaceSpriteFromId(IdText faceId) const {
    const FacesDetails* face = FindFace(faceId);
    return face ? face->sprite : Sprite();
}

const ComponentId* FaceData::GetTokenColorIdFromId(IdText faceId) const {
    const FacesDetails* face = FindFace(faceId);
    return face ? &face->colorId : nullptr;
}

const FaceData* FacesSO::GetFaceDataByFaceId(IdText faceId) const {
    for (const FaceData& owner : _FacesDataList) {
        if (owner.FindFace(faceId))
            return &owner;
    }
    return nullptr;
}

const FacesDetails* FacesSO::GetFaceDetailsByFaceId(IdText faceId) const {
    const FaceData* owner = GetFaceDataByFaceId(faceId);
    return owner ? owner->FindFace(faceId) : nullptr;
}

const std::vector<FacesDetails>& FacesSO::GetFacesDetailsByDiceID(IdText ownerId) const {
    // The method returns a reference, so the empty result has to outlive the call.
    static const std::vector<FacesDetails> kNoFaces;
    const FaceData* owner = FindById(_FacesDataList, &FaceData::cardId, ownerId);
    return owner ? owner->facesDetailsList : kNoFaces;
}

std::vector<std::string> FacesSO::GetAllFaceDataIds() const {
    std::vector<std::string> ids;
    for (const FaceData& owner : _FacesDataList)
        ids = ConcatList::Concat(std::move(ids), IdsOf(owner.facesDetailsList, &FacesDetails::faceId));
    return ids;
}

}  // namespace Zuvo::CollectionSystem
