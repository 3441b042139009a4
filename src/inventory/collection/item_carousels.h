/*
 * Popups that page through the items of a grid, one slide at a time. The base view holds the index
 * of the active card and the use event, and turns swipes into steps of one. Each kind of carousel
 * keeps its own list of items and overrides SetCurrentCarouselData to show the current one. List
 * and index are set separately and have to agree, because the item is looked up with a range check
 * that throws.
 */
#pragma once

#include "core/shell/base_view.h"
#include "inventory/collection/item_handlers.h"

namespace Zuvo {
class SwipeDetector;
}

namespace Zuvo::CollectionSystem {

// A popup that shows the items of a grid one at a time.
class BaseCarouselView : public Dadova::BaseView {
public:
    // Thousands of units a second.
    float _speed = 3;
    Ref<Node> _containerGO;
    Ref<SwipeDetector> _swipeDetector;
    Ref<Button> _previousButton, _nextButton;
    int TotalSlideCount = 0;

    virtual void SetCurrentCarouselData();
    virtual void Show();
    virtual void Hide() { HideView(); }
    virtual void OnNextClick();
    virtual void OnPreviousClick();
    virtual void OnCloseClick() { OnCloseButtonClick(); }
    void HideView() override;

    // The sign is opposite to the finger's movement along the x axis: a swipe to the left passes
    // 1, one to the right -1.
    void SwipeLeft() { Step(1); }
    void SwipeRight() { Step(-1); }
    // Stores the index without a range check or a redraw; the caller keeps it within the list.
    void SetActiveCardIndex(int index) { _activeCardIndex = index; }
    int GetActiveCardIndex() const { return _activeCardIndex; }
    void SetOnUseAction(Listener<> action) { _onUseAction.Subscribe(std::move(action)); }
    void InvokeOnUseAction();

    void OnCreate() override;

private:
    void Step(int direction);
    Task Slide(float from);

    int _activeCardIndex = 0;
    Event<> _onUseAction;
    TaskHandle _slide;
};

class BoardCarouselView : public BaseCarouselView {
public:
    Ref<Text> _titleText;
    Ref<Image> _boardImage, _boardMetaImage;
    Ref<Image> _currencyImage;
    Ref<Text> _currencyText;
    Ref<Text> _shortText;
    Ref<Node> _purchaseButtonGO, _useButtonGO, _activeButtonGO;

    void SetCarouselData(std::vector<BoardDetails> boards);
    void SetCurrentCarouselData() override;
    void Hide() override;
    void SetOnPurchaseAction(Listener<> action) { _onPurchaseAction.Subscribe(std::move(action)); }
    void OnPurchaseClick();
    void OnUseClick();
    void OnActiveButtonClick();

private:
    // Throws when the index is outside the list, as any index is while the list is empty. The
    // reference points into the list and lasts only until the list changes.
    const BoardDetails& GetBoard() const { return boardDetailsList.at(GetActiveCardIndex()); }

    std::vector<BoardDetails> boardDetailsList;
    Event<> _onPurchaseAction;
};

// The place of one face of a dice, or of one colour of a token.
class FaceDetails : public Component {
public:
    Ref<Node> _foundGO, _notFoundGO;
    // A tick for a single copy, a count for more.
    Ref<Node> _foundCheck;
    Ref<Node> _totalFound;
    Ref<Image> _diceFaceImage;
    Ref<Image> _baseImage;

    const ComponentId& GetSlotID() const { return _slotID; }
    void SetSlotId(const ComponentId& faceId) { _slotID = faceId; }
    void SetImage(Sprite face, Sprite base);
    void ShowFounded(bool found);
    void SetFoundedData(int count);

private:
    ComponentId _slotID;
};

// The carousel of the dice, or of the tokens.
class FaceCarouselView : public BaseCarouselView {
public:
    Ref<Image> _headerImage, _baseTokenImage;
    Ref<Text> _headerText;
    Ref<Text> _totalCardText;
    std::vector<Ref<FaceDetails>> _facesDetailsList;
    Ref<Node> _useButton, _collectButton, _activeButton;
    Ref<Image> _gemImage;
    Event<> onCollected;

    // Replaces the list but leaves the active index and the widgets as they were. After a shorter
    // list the old index may lie past the end, so set it before the current card is read.
    void SetCarouselData(std::vector<CardLook> cards) { _cards = std::move(cards); }
    void SetCurrentCarouselData() override;
    void OnUseClick();
    void OnCollectButtonClick();
    void OnActiveButtonClick();

protected:
    // Returned by value from GetKind, so its full definition has to be visible wherever GetKind is
    // defined or called.
    struct Kind;
    virtual Kind GetKind() const = 0;

private:
    const ComponentId& GetCardId() const { return _cards.at(GetActiveCardIndex()).id; }
    void SetFaces();
    void SetFooter();

    std::vector<CardLook> _cards;
};

// Overrides GetKind alone, so what sets dice apart from tokens has to come through that value.
class BaseDiceCarousel : public FaceCarouselView {
    Kind GetKind() const override;
};

class BaseTokenCarousel : public FaceCarouselView {
    Kind GetKind() const override;
};

class BasicDiceCarouselView : public BaseDiceCarousel {};
class BasicTokenCarouselView : public BaseTokenCarousel {};

}  // namespace Zuvo::CollectionSystem
