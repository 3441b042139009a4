#pragma once

#include "core/wallet/reward_sprite_data_so.h"
#include "inventory/collection/item_handlers.h"

namespace Zuvo::CollectionSystem {

// The collection service: loads the selections, and tells what kind of thing a face id is.
class CollectionHandler : public CustomBehaviour, public Dadova::IItemPictures {
public:
    Ref<DiceHandler> _diceHandler;
    Ref<TokenHandler> _tokenHandler;
    Ref<BoardHandler> _boardHandler;
    Ref<EmoteHandler> _emoteHandler;
    std::vector<Dadova::CurrentCardFacesDetails> _testData;

    void Init();
    Sprite GetSprite(IdText faceId) const override;
    // The dice or the token that a face belongs to, or none.
    const DiceData* GetDiceOfFace(IdText faceId) const;
    const TokenData* GetTokenOfFace(IdText faceId) const;
    bool IsDice(IdText faceId) const { return GetDiceOfFace(faceId); }
    bool IsToken(IdText faceId) const { return GetTokenOfFace(faceId); }
    // For developers: sets the wallet's counts to _testData.
    void SetTestData();

    ExecutionOrder GetExecutionOrder() const override { return ExecutionOrder::Services; }
    void OnCreate() override { Init(); }
};

}  // namespace Zuvo::CollectionSystem
