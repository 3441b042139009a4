/*
 * Declares the settings popup, whose switches are each a pair of nodes, a setter for the picture
 * and a click handler that changes the real setting.
 */
#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// The player's switches, and the ways to help, the policies, the language and the tutorial.
class SettingPopup : public BaseView {
public:
    // In this and the pairs below, one node shows the switch on and the other shows it off.
    Ref<Node> _musicOnGO, _musicOffGO;
    Ref<Node> _SFXOnGO, _SFXOffGO;
    Ref<Node> _notificationOnGO, _notificationOffGO;
    Ref<Node> _vibrateOnGO, _vibrateOffGO;
    Ref<Node> _chatOnGO, _chatOffGO;
    Ref<Text> _flurryUserIdText;

    // Static, so chat can be asked about without a popup at hand.
    static bool IsChatOn();
    static void SetIsChatOn(bool isOn);

    void ShowView() override;
    void SetView();
    // This and the four setters below change only the picture, not the setting.
    void SetChatButton(bool isOn);
    void SetVibrateButton(bool isOn);
    void SetSFXButton(bool isOn);
    void SetMusicButton(bool isOn);
    void SetNotificationButton(bool isOn);

    void OnMusicButtonClick();
    void OnSFXButtonClick();
    void OnVibrateButtonClick();
    void OnChatButtonClick();
    void OnNotificationButtonClick();
    void OnSupportButtonClick();
    // The terms and the privacy policy share one page.
    void OnTermAndConditionButtonClick() { OnPrivacyPolicyButtonClick(); }
    void OnPrivacyPolicyButtonClick();
    void OnLanguageButtonClick();
    void OnPlayTutorialButtonClick();
};

}  // namespace Zuvo::Dadova
