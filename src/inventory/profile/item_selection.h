#pragma once

#include "core/behaviour.h"

namespace Zuvo::PlayerProfile {

// The avatar and the frame panels of the profile screen, each a grid of tiles with a preview.

struct BaseItemData;
class BaseImageView;

// What tells the two apart.
struct ItemKind {
    static const ItemKind kAvatars;
    static const ItemKind kFrames;

    std::vector<const BaseItemData*> (*GetCatalogue)();
    // The field of the player's record.
    std::string& (*GetAppliedId)();
    Event<const std::string&>& (*GetSelectedEvent)();
    Ref<class BaseSelectionView> (*FindPanel)();
};

class BaseSelectorButton : public Component {
public:
    virtual void Init(const BaseItemData& /*item*/) {}
    virtual void OnItemSelectorButtonClick() {}
};

// A tile: a tap applies its item, or offers it for sale.
class ItemSelectorButton : public BaseSelectorButton {
public:
    Ref<BaseImageView> _imageView;
    Ref<Node> _selectedImageGO;
    Ref<Node> _lockedImageGO;
    // Within the lock mark.
    Ref<Image> _currencyImage;
    Ref<Text> _priceText;

    void Init(const BaseItemData& item) override;
    void OnItemSelectorButtonClick() override;
    void SetLockState();
    // An empty id stands for the applied item.
    void SetCurrentSelected(const std::string& itemId);

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit ItemSelectorButton(const ItemKind& kind) : _kind(kind) {}

private:
    const ItemKind& _kind;
    const BaseItemData* _itemData = nullptr;
};

struct AvatarSelectorButton : ItemSelectorButton {
    AvatarSelectorButton() : ItemSelectorButton(ItemKind::kAvatars) {}
};

struct FrameSelectorButton : ItemSelectorButton {
    FrameSelectorButton() : ItemSelectorButton(ItemKind::kFrames) {}
};

class BaseAvailableItemView : public CustomBehaviour {
public:
    virtual void SetView() {}
};

// The grid, whose tiles are made at its first fill.
class AvailableItemsView : public BaseAvailableItemView {
public:
    Template<ItemSelectorButton> _selectorButton;

    void SetView() override;
    void SetCurrentSelected(const std::string& itemId);

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit AvailableItemsView(const ItemKind& kind) : _kind(kind) {}

private:
    const ItemKind& _kind;
    std::vector<Ref<ItemSelectorButton>> _selectorButtonList;
};

struct AvailableAvatarsView : AvailableItemsView {
    AvailableAvatarsView() : AvailableItemsView(ItemKind::kAvatars) {}
};

struct AvailableFramesView : AvailableItemsView {
    AvailableFramesView() : AvailableItemsView(ItemKind::kFrames) {}
};

class BaseSelectionView : public CustomBehaviour {
public:
    Ref<BaseAvailableItemView> _availableItemView;

    // Makes the applied item the previewed one.
    virtual void SetPlayerDataIdInItemData() {}
    // Previews an item.
    virtual void UpdateView(const BaseItemData& /*item*/) {}
    virtual void SetView() {}
    // Writes the previewed item into the record, owned or not, without saving.
    virtual void SetItemIdInPlayerData() {}
    // Applies the previewed item if the player owns it.
    virtual void OnApplyItemButtonClick() {}

    void ShowView();
    void HideView() { GetNode().SetActive(false); }
    void OnCloseButtonClick();
};

class ItemSelectionView : public BaseSelectionView {
public:
    Ref<BaseImageView> _imageView;

    void SetPlayerDataIdInItemData() override { _previewedId = _kind.GetAppliedId(); }
    void UpdateView(const BaseItemData& item) override;
    void SetView() override;
    void SetItemIdInPlayerData() override;
    void OnApplyItemButtonClick() override;

protected:
    explicit ItemSelectionView(const ItemKind& kind) : _kind(kind) {}

private:
    const ItemKind& _kind;
    std::string _previewedId;
};

struct AvatarSelectionView : ItemSelectionView {
    AvatarSelectionView() : ItemSelectionView(ItemKind::kAvatars) {}
};

struct FrameSelectionView : ItemSelectionView {
    FrameSelectionView() : ItemSelectionView(ItemKind::kFrames) {}
};

}  // namespace Zuvo::PlayerProfile
