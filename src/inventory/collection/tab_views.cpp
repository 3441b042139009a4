/*
 * Fills the dice, token and board tabs when they are shown. A face tab refreshes its cards, then
 * draws the selected item as its handler reports it, and draws it again when the carousel raises
 * its use action. The boards tab shows how many boards are owned, and recounts on showing and on
 * the carousel's purchase event.
 */
#include "inventory/collection/tab_views.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/collection/card_views.h"
#include "inventory/collection/item_carousels.h"

namespace Zuvo::CollectionSystem {

void FaceTabView::Init() {
    _cardView->Init();
    _cardView->_carousel->SetOnUseAction(Bind(*this, &FaceTabView::SetActiveCard));
}

void FaceTabView::ShowView() {
    BaseTabView::ShowView();
    _cardView->UpdateCards();
    SetActiveCard();
}

void FaceTabView::SetActiveCard() {
    const CardLook look = _cardView->GetHandler().GetSelectedCard();
    _activeImage->SetSprite(look.picture);
    _activeBaseImage->SetSprite(look.base);
    _activeText->SetTerm("Collection selected");
    // The name is itself a term, so it is passed as a Term and not as finished text.
    _activeText->SetParam("NAME", Term(look.name));
}

void FaceTabView::OnInfoButtonClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    _infoPopup->ShowView();
}

void BoardsTabView::OnStart() {
    _boardCardView->_carousel.As<BoardCarouselView>()->SetOnPurchaseAction(
        Bind(*this, &BoardsTabView::SetTotalUnlockedBoardsText));
}

void BoardsTabView::ShowView() {
    BaseTabView::ShowView();
    SetTotalUnlockedBoardsText();
}

void BoardsTabView::SetTotalUnlockedBoardsText() {
    _totalUnlockedBoardsText->SetText(GetOwnedText(InHome<BoardHandler>().GetBoardSO().GetAllBoardIds()));
}

// An id counts once however many copies there are: wallet counts of 2, 0 and 1 give "2 / 3".
std::string GetOwnedText(const std::vector<std::string>& ids) {
    const auto isOwned = [](const std::string& id) { return Dadova::Wallet().GetRewardValue(id) > 0; };
    return fmt::format("{} / {}", std::ranges::count_if(ids, isOwned), ids.size());
}

}  // namespace Zuvo::CollectionSystem
