/*
 * Draws the cards of the collection grids. SetBoard and SetLook fill in what stays fixed for a
 * card, while ShowState, SetActiveCard and ShowProgress redraw what changes with the player's
 * purchases, finds and choice.
 */
#include "inventory/collection/cards.h"

#include <fmt/format.h>

#include "core/components/ui_perfect_fill.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/collection/item_handlers.h"

namespace Zuvo::CollectionSystem {

void BaseCard::SetCardId(const ComponentId& cardId) {
    _cardID = cardId;
    GetNode().SetName(cardId.stringId);
}

void BaseCard::SetSprite(Sprite sprite) {
    _cardImage->SetSprite(sprite);
}

void BaseCard::SetActiveCard(bool active) {
    _activeCardGO->SetActive(active);
    _useTextGO->SetActive(active);
    _cardNameText->SetColor(active ? _activeTextColor : _defaultTextColor);
}

void BoardCard::SetBoard(const BoardDetails& board) {
    SetCardId(board.boardComponentId);
    SetSprite(board.sprite);
    _cardNameText->SetTerm(board.name);
    _boardMetaImage->SetSprite(board.metaSprite);
    _currencyImage->SetSprite(Dadova::Wallet().rewardSpriteDataSO.GetSprite(board.currencyType));
    _currencyText->SetNumber(board.value);
}

// There are three looks: a selected board shows neither the purchase node nor the purchased text,
// one that is owned but not selected shows both, and one that is neither shows the purchase node
// and the price.
void BoardCard::ShowState(bool owned, bool selected) {
    SetActiveCard(selected);
    _purchaseGO->SetActive(!selected);
    _purchasedTextGO->SetActive(owned && !selected);
    _currencyText->GetNode().GetParent()->SetActive(!owned);
}

void FaceCard::SetLook(const CardLook& look) {
    SetCardId(look.id);
    SetSprite(look.picture);
    _baseTokenImage->SetSprite(look.base);
    _cardNameText->SetTerm(look.name);
}

// Clears the progress marks whether active or not, so a card that is not selected needs
// ShowProgress afterwards.
void FaceCard::SetActiveCard(bool active) {
    BaseCard::SetActiveCard(active);
    _notFoundGO->SetActive(false);
    _unlockCardGO->SetActive(false);
    _artwork->SetGrey(false);
}

void FaceCard::ShowProgress(int found, int faces) {
    _notFoundGO->SetActive(found == 0);
    _unlockCardGO->SetActive(found > 0);
    _artwork->SetGrey(found == 0);
    if (found == 0)
        return;
    _progressText->SetText(fmt::format("{} / {}", found, faces));
    // Cast to float, as int division would give 0 until the set is full: 3 of 6 fills 0.5.
    _uiPerfactFill->Fill(static_cast<float>(found) / static_cast<float>(faces));
    if (found == faces)
        _progressBarImage->SetSprite(_blueProgressBarFillSprite);
}

}  // namespace Zuvo::CollectionSystem
