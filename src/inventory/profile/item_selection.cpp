/*
 * Drives the panels in which the player picks an avatar or a frame. ItemKind supplies what differs
 * between the two: the catalogue, the applied id, the selection event and the panel. A tapped tile
 * raises the event, which updates the marks of that kind's tiles, and then has its panel preview
 * the item. An owned item is applied and saved at once, while a locked one opens the purchase
 * view. Tiles hold plain pointers to catalogue entries, so the catalogue has to outlive them.
 */
#include "inventory/profile/item_selection.h"

#include <algorithm>

#include "core/event_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/profile/item_purchase.h"
#include "inventory/profile/player_profile_button.h"
#include "inventory/profile/player_profile_manager.h"
#include "inventory/profile/player_profile_view.h"
#include "inventory/profile/ui_elements.h"

namespace Zuvo::PlayerProfile {

namespace {

PlayerProfileManager& Profile() {
    return InHome<PlayerProfileManager>();
}

// The pointers lead into the vector passed in, so they hold only while it lives and does not
// reallocate.
template <class Item>
std::vector<const BaseItemData*> PointersTo(const std::vector<Item>& items) {
    std::vector<const BaseItemData*> pointers;
    for (const Item& item : items)
        pointers.push_back(&item);
    return pointers;
}

}  // namespace

// Each part is a lambda, so the manager and the panel are looked up at each use and not when this
// static object is built.
const ItemKind ItemKind::kAvatars{
    [] { return PointersTo(Profile().profileDataSO.GetAvatarsDataSO().avatarsData); },
    []() -> auto& {return Profile().playerData.avatarId;
}  // namespace Zuvo::PlayerProfile
, []() -> auto& {
    return *EventManager::onPlayerProfileAvatarSelected;
}
, [] { return Ref<BaseSelectionView>(InScene<AvatarSelectionView>()); },
}
;

const ItemKind ItemKind::kFrames{
    [] { return PointersTo(Profile().profileDataSO.GetFrameDataSO().framesData); },
    []() -> auto& {return Profile().playerData.frameId;
}
, []() -> auto& {
    return *EventManager::onPlayerProfileFrameSelected;
}
, [] { return Ref<BaseSelectionView>(InScene<FrameSelectionView>()); },
}
;

void ItemSelectorButton::OnEnable() {
    // The event carries no item, so each enabled tile, avatar or frame, checks its own lock again
    // after a purchase.
    EventManager::onPurchaseItemLock->Subscribe(Bind(*this, &ItemSelectorButton::SetLockState));
}

void ItemSelectorButton::OnDisable() {
    EventManager::onPurchaseItemLock->Unsubscribe(Bind(*this, &ItemSelectorButton::SetLockState));
}

void ItemSelectorButton::Init(const BaseItemData& item) {
    // Set first, because both SetCurrentSelected and SetLockState read it.
    _itemData = &item;
    GetNode().SetName(item.GetItemId());
    _imageView->ShowItem(item);
    if (const CurrencyPurchaseDataSO* price = item.GetCurrencyPrice()) {
        _currencyImage->SetSprite(Dadova::Wallet().rewardSpriteDataSO.GetSprite(price->rewardName));
        _priceText->SetNumber(price->amount);
    }
    SetCurrentSelected("");
    SetLockState();
}

void ItemSelectorButton::SetLockState() {
    _lockedImageGO->SetActive(!_itemData->IsOwned());
}

void ItemSelectorButton::SetCurrentSelected(const std::string& itemId) {
    // An empty id stands for the applied item. With "a" applied, an empty id marks tile "a", while
    // passing "b" marks "b" even though "a" is still the one applied.
    const bool isSelected = _itemData->GetItemId() == (itemId.empty() ? _kind.GetAppliedId() : itemId);
    _selectedImageGO->SetActive(isSelected);
    // Only the marked tile reports to the profile screen, so the last update there is for the
    // selected item.
    if (isSelected)
        InScene<PlayerProfileView>().UpdateUI(*_itemData);
}

void ItemSelectorButton::OnItemSelectorButtonClick() {
    _kind.GetSelectedEvent().Raise(_itemData->GetItemId());
    Profile().currentSelectedData = _itemData;
    BaseSelectionView& panel = *_kind.FindPanel();
    // Must come before applying, since OnApplyItemButtonClick works on the id that UpdateView
    // remembers.
    panel.UpdateView(*_itemData);
    if (!_itemData->IsOwned())
        return InScene<ItemPurchaseView>().ShowView(*_itemData);
    panel.OnApplyItemButtonClick();
    panel.SetPlayerDataIdInItemData();
}

void AvailableItemsView::OnEnable() {
    _kind.GetSelectedEvent().Subscribe(Bind(*this, &AvailableItemsView::SetCurrentSelected));
}

void AvailableItemsView::OnDisable() {
    _kind.GetSelectedEvent().Unsubscribe(Bind(*this, &AvailableItemsView::SetCurrentSelected));
}

void AvailableItemsView::SetView() {
    const std::vector<const BaseItemData*> items = _kind.GetCatalogue();
    // Existing tiles are reused and only the shortfall is created: 8 tiles and 12 items add 4. The
    // loop below then has a tile for every index.
    while (_selectorButtonList.size() < items.size())
        _selectorButtonList.emplace_back(Instantiate(_selectorButton, GetNode()));
    for (std::size_t i = 0; i < items.size(); ++i)
        _selectorButtonList[i]->Init(*items[i]);
}

void AvailableItemsView::SetCurrentSelected(const std::string& itemId) {
    for (const Ref<ItemSelectorButton>& tile : _selectorButtonList)
        tile->SetCurrentSelected(itemId);
}

void BaseSelectionView::ShowView() {
    GetNode().SetActive(true);
    SetView();
    _availableItemView->SetView();
    SetPlayerDataIdInItemData();
}

void BaseSelectionView::OnCloseButtonClick() {
    HideView();
    InScene<PlayerProfileView>().ShowView();
}

void ItemSelectionView::UpdateView(const BaseItemData& item) {
    _previewedId = item.GetItemId();
    _imageView->ShowItem(item);
}

void ItemSelectionView::SetView() {
    _imageView->SetUIElement();
}

void ItemSelectionView::SetItemIdInPlayerData() {
    // GetAppliedId returns a reference into the player data, so this assignment changes the
    // profile directly; without a preview the applied id stays as it is.
    if (!_previewedId.empty())
        _kind.GetAppliedId() = _previewedId;
}

void ItemSelectionView::OnApplyItemButtonClick() {
    const auto isPreviewedAndOwned = [&](const BaseItemData* item) {
        return item->GetItemId() == _previewedId && item->IsOwned();
    };
    // Ownership is checked anew at this moment, so an item bought since it was previewed passes,
    // and a locked one changes and saves nothing.
    if (std::ranges::none_of(_kind.GetCatalogue(), isPreviewedAndOwned))
        return;
    // The id is written first, so that both the button's redraw and the save below work from the
    // new choice.
    SetItemIdInPlayerData();
    InScene<PlayerProfileButton>().SetView();
    Profile().SavePlayerData();
}

}  // namespace Zuvo::PlayerProfile
