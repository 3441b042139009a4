/*
 * Keeps the selected dice, token and board, and works out from wallet counts how far an item's
 * faces are collected. Selections are loaded by Init and written back to the preferences on each
 * change. Ownership is not part of these records: it lives in the wallet as a count per id. Dice
 * and tokens share the counting and the reward, and differ in their catalogues and in how they
 * build a CardLook.
 */
#include "inventory/collection/item_handlers.h"

#include <algorithm>

#include "core/stored_record.h"
#include "core/wallet/data_manager.h"

namespace Zuvo::CollectionSystem {

using Dadova::Wallet;

void CardHandler::LoadData() {
    if (const auto stored = LoadStoredRecord<CurrentCardData>(prefsDataKey))
        _currentData = *stored;
    // Without a stored record the id is still empty on the first load. The default is then
    // selected and, through SetActiveCard, also saved.
    if (_currentData.activeCardID.stringId.empty())
        SetDefaultCard();
}

void CardHandler::SaveData() const {
    Prefs().SetString(prefsDataKey, Utility::SerializePlainRecord(_currentData));
}

void CardHandler::SetActiveCard(const ComponentId& id) {
    _currentData.SetActiveCard(id);
    SaveData();
}

// Raises a count in the wallet, not a list in the record, so adding the same id twice gives two
// copies.
void CardHandler::AddNewCardInCurrentCardListById(IdText id) {
    Wallet().AddRewardValue(id, 1);
}

Sprite CardHandler::GetSprite(IdText faceId) const {
    const FacesDetails* face = GetFacesSO().GetFaceDetailsByFaceId(faceId);
    return face ? face->sprite : Sprite();
}

// Counts different faces, not copies: wallet counts of 3, 0, 1 and 1 give 3.
int CardHandler::GetFoundFacesCount(IdText id) const {
    const auto isFound = [](const FacesDetails& face) { return Wallet().GetRewardValue(face.faceId) > 0; };
    return static_cast<int>(std::ranges::count_if(GetFacesSO().GetFacesDetailsByDiceID(id), isFound));
}

// The scarcest face sets the limit: counts of 2, 5, 1 and 3 make 1 complete set, and a single face
// at 0 makes none.
int CardHandler::GetMinAvailableFacesCount(IdText id) const {
    const std::vector<FacesDetails>& faces = GetFacesSO().GetFacesDetailsByDiceID(id);
    // The largest int lets the first face set the minimum. An item without faces needs the
    // explicit 0, or it would report that huge number of sets.
    int sets = faces.empty() ? 0 : std::numeric_limits<int>::max();
    for (const FacesDetails& face : faces)
        sets = std::min(sets, Wallet().GetRewardValue(face.faceId));
    return sets;
}

// Neither the default item nor the one in use offers a reward, however many sets are complete.
bool CardHandler::IsRewardOffered(IdText id) const {
    return !_currentData.IsActiveCard(id) && GetDefaultId().stringId != id &&
           GetMinAvailableFacesCount(id) > 0 && !_currentData.IsRewardCollected(id);
}

// The entry in the collected list is what makes a second call pay nothing and return false. Only
// that list is checked here; whether the faces are complete is tested in IsRewardOffered.
bool CardHandler::CollectReward(const ComponentId& id) {
    const bool isDue = !_currentData.IsRewardCollected(id);
    if (isDue) {
        _currentData.rewardCollectedOnCardList.push_back(id);
        Wallet().AddRewardValue(Dadova::kGem, kCollectRewardGems);
    }
    SaveData();
    return isDue;
}

std::vector<CardLook> DiceHandler::GetBasicCards() const {
    std::vector<CardLook> cards;
    for (const DiceData& dice : _diceSO.GetDicesByType(DiceType::Basic))
        cards.push_back({dice.diceId, dice.name, dice.sprite, {}});
    return cards;
}

CardLook DiceHandler::GetSelectedCard() const {
    const DiceData& dice = GetSelectedDice();
    return {dice.diceId, dice.name, dice.sprite, {}};
}

// The token needs a theme for its own colorId, since that result is dereferenced directly. A
// missing pawn only gives an empty base.
CardLook TokenHandler::GetLook(const TokenData& token) const {
    return {token.tokenId, token.name, token.GetColorThemeData(token.colorId)->tokenTheme,
            GetBaseSprite(token.colorId)};
}

std::vector<CardLook> TokenHandler::GetBasicCards() const {
    std::vector<CardLook> cards;
    for (const TokenData& token : _tokenSO.GetTokensByType(TokenType::Basic))
        cards.push_back(GetLook(token));
    return cards;
}

CardLook TokenHandler::GetSelectedCard() const {
    return GetLook(GetSelectedToken());
}

Sprite TokenHandler::GetBaseSprite(IdText colorId) const {
    const PawnSpriteData* pawn = spriteSO.GetPawnSpriteData(colorId);
    return pawn ? pawn->baseSprite : Sprite();
}

// Starts from an empty selection when nothing is stored. Validation then finds no such board and
// selects and saves the default.
void BoardHandler::LoadData() {
    _currentBoardData = LoadStoredRecord<CurrentBoardData>(prefsDataKey).value_or(CurrentBoardData());
    ValidatePlayerData();
}

void BoardHandler::ValidatePlayerData() {
    if (!_boardSO.GetBoardDetailsById(_currentBoardData.activeBoardComponentId))
        SetDefaultCard();
}

void BoardHandler::SaveData() const {
    Prefs().SetString(prefsDataKey, Utility::SerializePlainRecord(_currentBoardData));
}

void BoardHandler::SetActiveCard(const ComponentId& id) {
    _currentBoardData.SetActiveCard(id);
    SaveData();
}

// SetActiveCard accepts an id without looking it up, so the fallback is needed here too. The
// catalogue must hold at least one board, or at(0) throws.
const BoardDetails& BoardHandler::GetSelectedBoard() const {
    const BoardDetails* board = _boardSO.GetBoardDetailsById(_currentBoardData.activeBoardComponentId);
    return board ? *board : _boardSO._boardDetailsList.at(0);
}

}  // namespace Zuvo::CollectionSystem
