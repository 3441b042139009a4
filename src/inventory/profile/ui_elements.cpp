/*
 * Fills the pieces of the profile screen from the player's record. SetUIElement shows what is
 * applied at present: the image views resolve the stored id through the catalogues and pass the
 * row to ShowItem, which can equally show an item that is not applied.
 */
#include "inventory/profile/ui_elements.h"

#include "core/lookup.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::PlayerProfile {

void BaseImageView::ShowItem(const BaseItemData& item) {
    SetImage(item.GetItemSprite());
    // Only a frame carries a mask. For other items the mask image is left as it was.
    if (const auto* frame = dynamic_cast<const FrameData*>(&item))
        SetMaskImage(frame->itemMaskSprite);
}

void AvatarImageView::SetUIElement() {
    const auto& profile = InHome<PlayerProfileManager>();
    ShowItem(profile.profileDataSO.GetAvatarOrDefault(profile.playerData.avatarId));
}

void AvatarImageView::SetImage(Sprite sprite) {
    _avatarImageView->SetSprite(sprite);
}

void FrameImageView::SetUIElement() {
    const auto& profile = InHome<PlayerProfileManager>();
    ShowItem(profile.profileDataSO.GetFrameOrDefault(profile.playerData.frameId));
}

void FrameImageView::SetImage(Sprite sprite) {
    _frameImage->SetSprite(sprite);
}

void FrameImageView::SetMaskImage(Sprite sprite) {
    _frameMaskImage->SetSprite(sprite);
}

void NameText::SetUIElement() {
    SetName(InHome<PlayerProfileManager>().playerData.playerName);
}

void NameText::SetName(const std::string& name) {
    _nameText->SetPlainText(name);
}

void ValidityText::SetUIElement() {
    // With nothing selected the text keeps what it showed before.
    if (const BaseItemData* item = InHome<PlayerProfileManager>().currentSelectedData) {
        _validityText->SetTerm("Validity : ");
        _validityText->SetParam("VALUE_1", Term(item->validity));
    }
}

}  // namespace Zuvo::PlayerProfile
