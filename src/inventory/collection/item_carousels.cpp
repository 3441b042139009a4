/*
 * Runs the full-screen carousels for boards, dice and tokens, which show one item at a time in a
 * single container. A step changes the active index, lets the virtual SetCurrentCarouselData
 * refill the container, and then slides it in. Boards can be bought and used here; dice and tokens
 * share FaceCarouselView and differ only in what GetKind returns. Ownership is read back from the
 * wallet and the selection from the handlers at each refresh, so actions that stay on the page
 * redraw after changing them.
 */
#include "inventory/collection/item_carousels.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/home_chrome.h"
#include "screens/common/swipe.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::CollectionSystem {

using namespace Dadova;

void BaseCarouselView::OnCreate() {
    _swipeDetector->SetOnSwipeLeftAction(Bind(*this, &BaseCarouselView::SwipeLeft));
    _swipeDetector->SetOnSwipeRightAction(Bind(*this, &BaseCarouselView::SwipeRight));
}

// Overrides call this first, and TotalSlideCount must be up to date by then. With three cards,
// index 0 disables Previous and index 2 disables Next.
void BaseCarouselView::SetCurrentCarouselData() {
    _previousButton->SetInteractable(_activeCardIndex > 0);
    _nextButton->SetInteractable(_activeCardIndex < TotalSlideCount - 1);
}

void BaseCarouselView::Show() {
    HomeChrome::LiftCounters(HomeChrome::kMoneyCounters, true);
    // Centres the container, which a slide cut short would otherwise leave off to one side.
    _containerGO->SetPosition({});
    ShowView();
}

void BaseCarouselView::HideView() {
    HomeChrome::LiftCounters(HomeChrome::kMoneyCounters, false);
    BaseView::HideView();
}

void BaseCarouselView::OnNextClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    SwipeLeft();
}

void BaseCarouselView::OnPreviousClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    SwipeRight();
}

// An index beyond either end is dropped: with three cards, a step of 1 from index 2 changes
// nothing. The old slide is stopped first, as two running at once would both set the container's
// position.
void BaseCarouselView::Step(int direction) {
    const int index = _activeCardIndex + direction;
    if (index < 0 || index >= TotalSlideCount)
        return;
    _activeCardIndex = index;
    SetCurrentCarouselData();
    StopTask(_slide);
    _slide = StartTask(Slide(static_cast<float>(direction) * GetCanvasSize().x));
}

// The container already holds the new item, so only that one moves in. From 1000 units at a _speed
// of 5 the tween lasts 1000 / 5000 = 0.2, and at progress 0.25 the container stands at 750.
Task BaseCarouselView::Slide(float from) {
    for (Tween tween(std::abs(from) / (_speed * 1000)); tween.Next(); co_await NextFrame())
        _containerGO->SetPosition({from * (1 - tween.GetProgress()), 0});
}

// The view is hidden before the listeners run, so they find it already closed.
void BaseCarouselView::InvokeOnUseAction() {
    Hide();
    _onUseAction.Raise();
}

// Stores the boards without drawing them; SetCurrentCarouselData has to follow before they show.
void BoardCarouselView::SetCarouselData(std::vector<BoardDetails> boards) {
    boardDetailsList = std::move(boards);
    TotalSlideCount = static_cast<int>(boardDetailsList.size());
}

void BoardCarouselView::SetCurrentCarouselData() {
    BaseCarouselView::SetCurrentCarouselData();
    const BoardDetails& board = GetBoard();
    _titleText->SetTerm(board.name);
    _boardImage->SetSprite(board.sprite);
    _boardMetaImage->SetSprite(board.metaSprite);
    _currencyImage->SetSprite(Wallet().rewardSpriteDataSO.GetSprite(board.currencyType));
    _currencyText->SetNumber(board.value);

    // Owning a board means a wallet count above zero under the board's own id. Exactly one of the
    // three buttons below is shown: purchase, use or active.
    const bool isOwned = Wallet().GetRewardValue(board.boardComponentId) > 0;
    const bool isSelected = InHome<BoardHandler>().GetCurrentBoardData().IsActiveCard(board.boardComponentId);
    _purchaseButtonGO->SetActive(!isOwned);
    _useButtonGO->SetActive(isOwned && !isSelected);
    _activeButtonGO->SetActive(isOwned && isSelected);
    // An owned board passes a price of 0, so its cost no longer counts as a shortage.
    HomeChrome::ShowShortage(*_shortText, {board.currencyType, isOwned ? 0 : board.value});
}

void BoardCarouselView::Hide() {
    HomeChrome::ShowCounters(HomeChrome::kAllCounters);
    BaseCarouselView::Hide();
}

void BoardCarouselView::OnPurchaseClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    const BoardDetails& board = GetBoard();
    // Too small a balance closes the carousel and leaves the wallet as it was; a balance equal to
    // the price is enough.
    if (Wallet().GetRewardValue(board.currencyType) < board.value)
        return Hide();
    Wallet().SubtractRewardValue(board.currencyType, board.value);
    Wallet().AddRewardValue(board.boardComponentId, 1);
    Sounds().PlaySfx(SFXType::Star);
    // Redrawn after the wallet changes, so that the purchase button gives way to the use button.
    // Buying does not select the board.
    SetCurrentCarouselData();
    _onPurchaseAction.Raise();
}

void BoardCarouselView::OnUseClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    InHome<BoardHandler>().SetActiveCard(GetBoard().boardComponentId);
    InvokeOnUseAction();
}

void BoardCarouselView::OnActiveButtonClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    HomeChrome::ShowToast("Board is already in use");
}

void FaceDetails::SetImage(Sprite face, Sprite base) {
    _diceFaceImage->SetSprite(face);
    _baseImage->SetSprite(base);
}

void FaceDetails::ShowFounded(bool found) {
    _foundGO->SetActive(found);
    _notFoundGO->SetActive(!found);
    for (const Ref<Image>& image : {_diceFaceImage, _baseImage})
        image->GetNode().SetGrey(!found).SetAlpha(found ? 1 : 0.4f);
}

// One copy shows the check, and more show the extras: a count of 3 reads "+2". At 0 both marks are
// hidden, so the text set here is not seen.
void FaceDetails::SetFoundedData(int count) {
    _foundCheck->SetActive(count == 1);
    _totalFound->SetActive(count > 1);
    _totalFound->GetInChildren<Text>()->SetText("+" + std::to_string(count - 1));
}

// Holds what differs between dice and tokens. The handler is a reference, so it can be taken from
// a temporary Kind and used after that is gone.
struct FaceCarouselView::Kind {
    CardHandler& handler;
    Analytics::ResourceLocation rewardLocation;
    const char* incompleteTerm;
    const char* inUseTerm;
    const char* emptyListError;
};

FaceCarouselView::Kind BaseDiceCarousel::GetKind() const {
    return {InHome<DiceHandler>(), Analytics::ResourceLocation::Unlock_Dise,
            "Collect all faces to use this dice", "Dice is already in use",
            "Header can not be set - Dice details list is empty"};
}

FaceCarouselView::Kind BaseTokenCarousel::GetKind() const {
    return {InHome<TokenHandler>(), Analytics::ResourceLocation::Unlock_Token,
            "Collect all colors to use this token", "Token is already in use",
            "[BaseTokenCarousel] - SetCurrentCarouselData : Header can not be set - tokenDataList is empty"};
}

void FaceCarouselView::SetCurrentCarouselData() {
    if (_cards.empty())
        throw std::logic_error(GetKind().emptyListError);
    // Set before the base method runs, which compares the index with it to enable the Next button.
    TotalSlideCount = static_cast<int>(_cards.size());
    BaseCarouselView::SetCurrentCarouselData();

    const CardLook& card = _cards.at(GetActiveCardIndex());
    _headerImage->SetSprite(card.picture);
    _baseTokenImage->SetSprite(card.base);
    _headerText->SetTerm(card.name);

    // One full set is the item itself, so only the sets beyond it are shown: a count of 3 reads "X
    // 2", and 1 or less hides the label.
    const int spareSets = GetKind().handler.GetMinAvailableFacesCount(card.id) - 1;
    _totalCardText->GetNode().SetActive(spareSets > 0);
    _totalCardText->SetText("X " + std::to_string(spareSets));
    SetFaces();
    SetFooter();
}

void FaceCarouselView::SetFaces() {
    const CardHandler& handler = GetKind().handler;
    const std::vector<FacesDetails>& faces = handler.GetFacesSO().GetFacesDetailsByDiceID(GetCardId());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Faces fill the slots by position, so the view needs at least as many slots as the item
        // has faces; a seventh face with six slots makes at() throw. Slots past the last face are
        // left as they are.
        FaceDetails& slot = *_facesDetailsList.at(i);
        const int count = Wallet().GetRewardValue(faces[i].faceId);
        slot.SetSlotId(faces[i].faceId);
        slot.SetImage(faces[i].sprite, handler.GetBaseSprite(faces[i].colorId));
        slot.ShowFounded(count > 0);
        slot.SetFoundedData(count);
    }
}

// The use button appears only when the item is neither selected nor has gems waiting, and is grey
// until the item can be used. A selected item with gems waiting shows both the active and the
// collect buttons.
void FaceCarouselView::SetFooter() {
    const CardHandler& handler = GetKind().handler;
    const bool isSelected = handler.GetCurrentData().IsActiveCard(GetCardId());
    const bool hasReward = handler.IsRewardOffered(GetCardId());
    _activeButton->SetActive(isSelected);
    _collectButton->SetActive(hasReward);
    _useButton->SetActive(!isSelected && !hasReward).SetGrey(!handler.CanUse(GetCardId()));
}

void FaceCarouselView::OnUseClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    const Kind kind = GetKind();
    // The use button is also shown for an incomplete item, so a press has to be checked here and
    // is answered with a toast.
    if (!kind.handler.CanUse(GetCardId()))
        return HomeChrome::ShowToast(kind.incompleteTerm);
    kind.handler.SetActiveCard(GetCardId());
    InvokeOnUseAction();
}

void FaceCarouselView::OnCollectButtonClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    const Kind kind = GetKind();
    // When the handler refuses the reward, nothing is reported, animated or raised.
    if (!kind.handler.CollectReward(GetCardId()))
        return;
    const auto reward = RewardData::Of(kGem, CardHandler::kCollectRewardGems);
    InLoading<Analytics::AnalyticsManager>().NodeBaseSourceResourceEvent(
        kGem, reward.Quantity, kind.rewardLocation, GetCardId().stringId);
    HomeChrome::FlyToCounter(reward, _gemImage->GetNode().GetWorldPosition());
    Sounds().PlaySfx(SFXType::GemCollection);
    // Collecting changes what the footer depends on, so it is drawn again before the listeners
    // hear of it.
    SetFooter();
    onCollected.Raise();
}

void FaceCarouselView::OnActiveButtonClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    HomeChrome::ShowToast(GetKind().inUseTerm);
}

}  // namespace Zuvo::CollectionSystem
