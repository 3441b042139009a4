#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"

namespace Zuvo {
class UIPerfectFill;
}

namespace Zuvo::CollectionSystem {

struct BoardDetails;
struct CardLook;

// One item in a grid of the Collection page.
class BaseCard : public CustomBehaviour {
public:
    Ref<Image> _cardImage;
    Ref<Node> _activeCardGO;
    Ref<Node> _useTextGO;
    Ref<Text> _cardNameText;
    Color _defaultTextColor, _activeTextColor;

    const ComponentId& GetCardID() const { return _cardID; }
    // Also names the card's node.
    void SetCardId(const ComponentId& cardId);
    void SetSprite(Sprite sprite);
    // Whether it is the item in use.
    virtual void SetActiveCard(bool active);

private:
    ComponentId _cardID;
};

class BoardCard : public BaseCard {
public:
    Ref<Image> _boardMetaImage;
    Ref<Node> _purchaseGO;
    Ref<Image> _currencyImage;
    Ref<Text> _currencyText;
    Ref<Node> _purchasedTextGO;

    void SetBoard(const BoardDetails& board);
    void ShowState(bool owned, bool selected);
};

// The card of an item that is found face by face.
class FaceCard : public BaseCard {
public:
    // Grey until a face is found.
    Ref<Node> _artwork;
    Ref<Image> _baseTokenImage;
    Ref<Node> _notFoundGO;
    Ref<Node> _unlockCardGO;
    Ref<Text> _progressText;
    Ref<Image> _progressBarImage;
    Sprite _blueProgressBarFillSprite;
    Ref<UIPerfectFill> _uiPerfactFill;
    // Shown while the item's gems wait to be collected.
    Ref<Node> _rewardMark;

    void SetLook(const CardLook& look);
    void SetActiveCard(bool active) override;
    void ShowProgress(int found, int faces);
};

class BasicCard : public FaceCard {};
class BasicTokenCard : public FaceCard {};

}  // namespace Zuvo::CollectionSystem
