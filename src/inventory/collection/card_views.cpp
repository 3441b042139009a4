/*
 * Builds the grids of boards, dice and tokens and ties their cards to the carousel by position.
 * Init makes the cards, gives the carousel the same list in the same order and registers
 * UpdateCards as its callback, so that a purchase, a use or a collected reward there refreshes the
 * grid. The face grids share one implementation and differ only in the handler that GetHandler
 * returns.
 */
#include "inventory/collection/card_views.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/button.h"
#include "inventory/collection/cards.h"
#include "inventory/collection/item_carousels.h"
#include "inventory/collection/item_handlers.h"

namespace Zuvo::CollectionSystem {

BaseCard& BaseCardView::AddCard() {
    return *cardsList.emplace_back(Instantiate(_cardTemplate, *_scrollViewContentTransform));
}

// Positions count active cards only: with the second of three switched off, the first gets 0 and
// the third 1. The position is the index handed to the carousel on a tap.
void BaseCardView::AddListenerOnCards() {
    int position = 0;
    for (const Ref<BaseCard>& card : cardsList) {
        if (card->GetNode().IsActiveSelf())
            AddListener(*card, position++);
    }
}

void BaseCardView::AddListener(BaseCard& card, int position) {
    Event<>& onClick = card.GetNode().Get<Button>()->onClick;
    // Cleared first, so that wiring a card again does not leave two handlers on it.
    onClick.Clear();
    onClick.Subscribe(Bind(*this, &BaseCardView::OnCardClick, position));
}

void BaseCardView::OnCardClick(int position) {
    Sounds().PlaySfx(SFXType::Clicked);
    _carousel->SetActiveCardIndex(position);
    _carousel->SetCurrentCarouselData();
    _carousel->Show();
}

void BoardCardView::Init() {
    const std::vector<BoardDetails> boards = InHome<BoardHandler>().GetBoardSO().GetBoards();
    // The cast to a reference throws std::bad_cast if the template does not make a BoardCard.
    for (const BoardDetails& board : boards)
        dynamic_cast<BoardCard&>(AddCard()).SetBoard(board);
    AddListenerOnCards();

    BoardCarouselView& carousel = *_carousel.As<BoardCarouselView>();
    carousel.SetOnPurchaseAction(Bind(*this, &BoardCardView::UpdateCards));
    carousel.SetOnUseAction(Bind(*this, &BoardCardView::UpdateCards));
    carousel.SetCarouselData(boards);
    UpdateCards();
}

void BoardCardView::UpdateCards() {
    const CurrentBoardData& selection = InHome<BoardHandler>().GetCurrentBoardData();
    // A wallet value above 0 for the board's id counts as owned.
    for (const Ref<BaseCard>& card : cardsList)
        card.As<BoardCard>()->ShowState(Dadova::Wallet().GetRewardValue(card->GetCardID()) > 0,
                                        selection.IsActiveCard(card->GetCardID()));
}

void FaceCardView::Init() {
    FaceCarouselView& carousel = *_carousel.As<FaceCarouselView>();
    carousel.SetCarouselData(GetHandler().GetBasicCards());
    carousel.SetOnUseAction(Bind(*this, &FaceCardView::UpdateCards));
    carousel.onCollected.Subscribe(Bind(*this, &FaceCardView::UpdateCards));
    GenerateCards();
    UpdateCards();
}

void FaceCardView::GenerateCards() {
    for (const CardLook& look : GetHandler().GetBasicCards())
        dynamic_cast<FaceCard&>(AddCard()).SetLook(look);
    AddListenerOnCards();
}

void FaceCardView::UpdateCards() {
    const CardHandler& handler = GetHandler();
    for (const Ref<BaseCard>& entry : cardsList) {
        FaceCard& card = *entry.As<FaceCard>();
        const ComponentId& cardId = card.GetCardID();
        const bool isSelected = handler.GetCurrentData().IsActiveCard(cardId);
        // Comes before ShowProgress, because it clears the marks and the grey that ShowProgress
        // then sets. A selected card skips that later step and so shows no progress.
        card.SetActiveCard(isSelected);
        card._rewardMark->SetActive(handler.IsRewardOffered(cardId));
        if (!isSelected)
            card.ShowProgress(handler.GetFoundFacesCount(cardId),
                              static_cast<int>(handler.GetFacesSO().GetFacesDetailsByDiceID(cardId).size()));
    }
}

CardHandler& BaseDiceCardView::GetHandler() const {
    return InHome<DiceHandler>();
}

CardHandler& BaseTokenCardView::GetHandler() const {
    return InHome<TokenHandler>();
}

}  // namespace Zuvo::CollectionSystem
