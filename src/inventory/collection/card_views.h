#pragma once

#include "core/behaviour.h"

namespace Zuvo::CollectionSystem {

class BaseCard;
class BaseCarouselView;
class CardHandler;

// A grid of cards, made once. A tap on one opens the carousel at the same place.
class BaseCardView : public CustomBehaviour {
public:
    Template<BaseCard> _cardTemplate;
    Ref<BaseCarouselView> _carousel;
    Ref<Node> _scrollViewContentTransform;

    virtual void Show() { GetNode().SetActive(true); }
    virtual void Hide() { GetNode().SetActive(false); }
    virtual void Init() = 0;
    virtual void UpdateCards() = 0;
    void AddListenerOnCards();
    void AddListener(BaseCard& card, int position);
    void OnCardClick(int position);

protected:
    BaseCard& AddCard();

    std::vector<Ref<BaseCard>> cardsList;
};

class BoardCardView : public BaseCardView {
public:
    void Init() override;
    void UpdateCards() override;
    void OnStart() override { Init(); }
};

// The grid of the dice, or of the tokens.
class FaceCardView : public BaseCardView {
public:
    void Init() override;
    void UpdateCards() override;
    virtual CardHandler& GetHandler() const = 0;

private:
    void GenerateCards();
};

class BaseDiceCardView : public FaceCardView {
public:
    CardHandler& GetHandler() const override;
};

class BaseTokenCardView : public FaceCardView {
public:
    CardHandler& GetHandler() const override;
};

class BasicDiceCardView : public BaseDiceCardView {};
class BasicTokenCardView : public BaseTokenCardView {};

}  // namespace Zuvo::CollectionSystem
