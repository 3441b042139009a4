#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"

namespace Zuvo::PlayerProfile {

struct BaseItemData;

// A piece of the profile screen that fills itself from the player's record.
class UIElement : public Component {
public:
    virtual void SetUIElement() = 0;
};

class BaseImageView : public UIElement {
public:
    virtual void SetImage(Sprite sprite) = 0;
    virtual void SetMaskImage(Sprite /*sprite*/) {}
    // Shows an item of the catalogue in place of the applied one.
    void ShowItem(const BaseItemData& item);
};

class AvatarImageView : public BaseImageView {
public:
    Ref<Image> _avatarImageView;

    void SetUIElement() override;
    void SetImage(Sprite sprite) override;
};

class FrameImageView : public BaseImageView {
public:
    Ref<Image> _frameImage;
    Ref<Image> _frameMaskImage;

    void SetUIElement() override;
    void SetImage(Sprite sprite) override;
    void SetMaskImage(Sprite sprite) override;
};

class NameText : public UIElement {
public:
    Ref<Text> _nameText;

    void SetUIElement() override;
    void SetName(const std::string& name);
};

class DescriptionText : public UIElement {
public:
    Ref<Text> _descriptionText;

    void SetUIElement() override {}
};

// How long the item that was picked last stays with the player.
class ValidityText : public UIElement {
public:
    Ref<Text> _validityText;

    void SetUIElement() override;
};

}  // namespace Zuvo::PlayerProfile
