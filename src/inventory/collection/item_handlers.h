#pragma once

#include "core/behaviour.h"
#include "core/sprite_so.h"
#include "core/wallet/reward_data.h"
#include "inventory/collection/catalogues.h"
#include "inventory/collection/emotes_so.h"
#include "inventory/collection/selections.h"

namespace Zuvo::CollectionSystem {

// A dice or a token as the Collection page shows it.
struct CardLook {
    ComponentId id;
    // A term.
    std::string name;
    Sprite picture;
    // The pawn beneath a token.
    Sprite base;
};

// What dice and tokens share: faces to find, one selected item, and a reward for completing an item.
class CardHandler : public CustomBehaviour {
public:
    static constexpr int kCollectRewardGems = 10;

    const std::string prefsDataKey;

    void Init() { LoadData(); }
    // Takes the stored selection as it is, whether or not the catalogue holds it.
    void LoadData();
    void SetDefaultCard() { SetActiveCard(GetDefaultId()); }
    void SaveData() const;
    void SetActiveCard(const ComponentId& id);
    void AddNewCardInCurrentCardListById(IdText id);

    const CurrentCardData& GetCurrentData() const { return _currentData; }
    virtual const ComponentId& GetDefaultId() const = 0;
    virtual const FacesSO& GetFacesSO() const = 0;
    Sprite GetSprite(IdText faceId) const;
    // The pawn that a face of this colour is drawn over; none for a dice.
    virtual Sprite GetBaseSprite(IdText /*colorId*/) const { return {}; }
    virtual std::vector<CardLook> GetBasicCards() const = 0;
    // The default item stands in for one that the catalogue lacks.
    virtual CardLook GetSelectedCard() const = 0;

    int GetFoundFacesCount(IdText id) const;
    bool CanUse(IdText id) const { return GetFoundFacesCount(id) >= _facesNeeded; }
    // The number of complete sets of faces.
    int GetMinAvailableFacesCount(IdText id) const;
    bool IsRewardOffered(IdText id) const;
    // Pays the reward for completing an item, once. False when it was already taken.
    bool CollectReward(const ComponentId& id);

protected:
    CardHandler(std::string key, int facesNeeded) : prefsDataKey(std::move(key)), _facesNeeded(facesNeeded) {}

private:
    CurrentCardData _currentData;
    int _facesNeeded;
};

class DiceHandler : public CardHandler {
public:
    static constexpr int kFaces = 6;

    DiceHandler() : CardHandler("currentDiceCardData", kFaces) {}

    DiceSO _diceSO;
    FacesSO _diceFacesSO;

    const DiceSO& GetDiceSO() const { return _diceSO; }
    const FacesSO& GetDiceFacesSO() const { return _diceFacesSO; }
    const CurrentCardData& GetCurrentDiceData() const { return GetCurrentData(); }
    const DiceData& GetSelectedDice() const {
        return _diceSO.GetDiceOrDefault(GetCurrentData().activeCardID);
    }
    const ComponentId& GetDefaultId() const override { return _diceSO.GetDefaultId(); }
    const FacesSO& GetFacesSO() const override { return _diceFacesSO; }
    std::vector<CardLook> GetBasicCards() const override;
    CardLook GetSelectedCard() const override;
};

class TokenHandler : public CardHandler {
public:
    static constexpr int kFaces = 4;

    TokenHandler() : CardHandler("currentTokenData", kFaces) {}

    SpriteSO spriteSO;
    TokenSO _tokenSO;
    FacesSO _tokenFacesSO;

    const TokenSO& GetTokenSO() const { return _tokenSO; }
    const FacesSO& GetTokenFacesSO() const { return _tokenFacesSO; }
    const CurrentCardData& GetCurrentTokenData() const { return GetCurrentData(); }
    const TokenData& GetSelectedToken() const {
        return _tokenSO.GetTokenOrDefault(GetCurrentData().activeCardID);
    }
    Sprite GetBaseSprite(IdText colorId) const override;
    const ComponentId& GetDefaultId() const override { return _tokenSO.GetDefaultId(); }
    const FacesSO& GetFacesSO() const override { return _tokenFacesSO; }
    std::vector<CardLook> GetBasicCards() const override;
    CardLook GetSelectedCard() const override;

private:
    CardLook GetLook(const TokenData& token) const;
};

class BoardHandler : public CustomBehaviour {
public:
    const std::string prefsDataKey = "currentBoardData";
    BoardSO _boardSO;

    void Init() { LoadData(); }
    void LoadData();
    // Falls back to the first board when the selected one has left the catalogue.
    void ValidatePlayerData();
    void SetDefaultCard() { SetActiveCard(_boardSO.GetDefaultId()); }
    void SaveData() const;
    void SetActiveCard(const ComponentId& id);

    const BoardSO& GetBoardSO() const { return _boardSO; }
    const CurrentBoardData& GetCurrentBoardData() const { return _currentBoardData; }
    const BoardDetails& GetSelectedBoard() const;

private:
    CurrentBoardData _currentBoardData;
};

class EmoteHandler : public CustomBehaviour {
public:
    EmotesSO _emotesSO;

    const EmotesSO& GetEmotesSO() const { return _emotesSO; }
};

}  // namespace Zuvo::CollectionSystem
