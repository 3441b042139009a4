/*
 * Ties the dice, token and board handlers together and resolves a face id in two steps: the faces
 * catalogue gives the owner, then the owner's cardId finds the item. Either step can fail, and the
 * result is then null.
 */
#include "inventory/collection/collection_handler.h"

#include "core/wallet/data_manager.h"

namespace Zuvo::CollectionSystem {

void CollectionHandler::Init() {
    _diceHandler->Init();
    _tokenHandler->Init();
    _boardHandler->Init();
}

Sprite CollectionHandler::GetSprite(IdText faceId) const {
    // Dice are asked first, and tokens only when that gives no picture.
    const Sprite diceFace = _diceHandler->GetSprite(faceId);
    return diceFace ? diceFace : _tokenHandler->GetSprite(faceId);
}

const DiceData* CollectionHandler::GetDiceOfFace(IdText faceId) const {
    const FaceData* owner = _diceHandler->GetDiceFacesSO().GetFaceDataByFaceId(faceId);
    return owner ? _diceHandler->GetDiceSO().GetDiceByID(owner->cardId) : nullptr;
}

const TokenData* CollectionHandler::GetTokenOfFace(IdText faceId) const {
    const FaceData* owner = _tokenHandler->GetTokenFacesSO().GetFaceDataByFaceId(faceId);
    return owner ? _tokenHandler->GetTokenSO().GetTokenByID(owner->cardId) : nullptr;
}

void CollectionHandler::SetTestData() {
    for (const auto& row : _testData)
        Dadova::Wallet().SetRewardValue(row.faceId, row.totalFace);
}

}  // namespace Zuvo::CollectionSystem
