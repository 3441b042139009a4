#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"

namespace Zuvo::CollectionSystem {

// The pieces of the emote deck editor.

struct EmoteDetails;

// A place that holds one moving emote.
class EmoteHolder : public CustomBehaviour {
public:
    Ref<Node> emoteRect;
    // A still picture of the emote, under the moving one; empty until it is given one.
    Ref<Image> _emoteImage;

    const ComponentId& GetEmoteId() const { return _emoteId; }
    void SetEmoteId(const ComponentId& emoteId) { _emoteId = emoteId; }
    // Replaces what it held.
    void SetEmote(const EmoteDetails& emote);
    // Replaces the moving emote alone.
    void SetEmoteObject(const EmoteDetails& emote);
    Node& GetEmoteObject() const;
    void PlayEmoteAnimation();

private:
    ComponentId _emoteId;
    std::string _animationString;
    Ref<Animator> _emote;
};

class EmoteCard : public EmoteHolder {
public:
    // Holds the mark and the price, and gives way to the bubble.
    Ref<Node> _footer;
    Ref<Node> _ownedMark;
    // What a card that is not owned shows instead.
    Ref<Node> _priceTag;
    Ref<Text> _priceText;

    const ComponentId& GetCardID() const { return GetEmoteId(); }
    void SetCardId(const EmoteDetails& emote);
    void ShowActiveCard(bool owned);
    void ShowGrayScalImage(bool grey) { GetNode().SetGrey(grey); }
    void SetSprite(Sprite sprite);
};

// One place of the deck.
class EmoteSlot : public EmoteHolder {
public:
    int _slotId = 0;

    int GetSlotId() const { return _slotId; }
    void SetEmoteSprite(Sprite sprite);
};

// The bubble on a tapped card, with its use or its purchase button.
class UseCardOption : public CustomBehaviour {
public:
    Ref<Node> _useButton, _purchaseButton;
    Ref<Text> _purchaseText;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    void ShowActiveCardGO(bool owned);
    // Grey when the player cannot pay it.
    void SetPurchaseButtonText(int price);
    void OnUseButttonClick();
    void OnPurchaseButtonClick();
};

// Holds the emote that waits for the player to pick its slot.
class SelectedEmoteView : public CustomBehaviour {
public:
    Ref<Node> emoteRect;
    // A still picture of the emote being placed, under the moving one; empty until it is given one.
    Ref<Image> _emoteImage;
    // Points the slots out meanwhile.
    Ref<Node> slotHints;

    void Show();
    void Hide();
    void SetOnCloseAction(Listener<> action);
    void OnCloseClick();
    void SetSprite(Sprite sprite);

private:
    Event<> _onCloseAction;
};

// On a list: brings a tapped card wholly into view, bubble included.
class ScrollToSelected : public CustomBehaviour {
public:
    float scrollSpeed = 10;
    // Room for the bubble below the card.
    float margin = 0;

    void Init();
    void Follow(Node& card);
    void Stop() { StopTask(_scroll); }
    bool IsScrolling() const { return _isScrolling; }

private:
    Task ScrollTo(float target);

    Ref<ScrollView> _scrollView;
    TaskHandle _scroll;
    bool _isScrolling = false;
};

}  // namespace Zuvo::CollectionSystem
