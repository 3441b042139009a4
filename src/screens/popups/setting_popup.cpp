/*
 * Shows each switch as its owner reports it, and flips it there on a tap. The click handlers store
 * the new value first and then read it back for the picture, so the popup keeps no state of its
 * own. The chat switch is the exception in ownership: it lives here, in the preferences, behind
 * two static methods. The other buttons open links, the language list or the tutorial.
 */
#include "screens/popups/setting_popup.h"

#include <fmt/core.h>

#include "core/device.h"
#include "core/event_manager.h"
#include "core/time/custom_timer.h"
#include "core/vibrator.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "events/notifications/notification_manager.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "screens/common/language_selection_view.h"
#include "screens/common/open_view.h"
#include "screens/tutorials/tutorial_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::Dadova {
namespace {

constexpr const char* kChatKey = "ChatKey";
// "Support Ticket #". In a link a bare "#" would end the subject.
constexpr const char* kEncodedSubject = "Support%20Ticket%20%23";

// Exactly one of the two nodes is left active, whatever was active before.
void ShowSwitch(Node& on, Node& off, bool isOn) {
    on.SetActive(isOn);
    off.SetActive(!isOn);
}

}  // namespace

bool SettingPopup::IsChatOn() {
    // Chat is on until the player turns it off, since a missing key reads as 1.
    return Prefs().GetInt(kChatKey, 1) == 1;
}

void SettingPopup::SetIsChatOn(bool isOn) {
    // Stored as 1 or 0, which is what IsChatOn compares with.
    Prefs().SetInt(kChatKey, isOn);
}

void SettingPopup::ShowView() {
    SetView();
    BaseView::ShowView();
}

// Reads every switch afresh, as they may have changed since the popup was last open.
void SettingPopup::SetView() {
    SetChatButton(IsChatOn());
    SetVibrateButton(Vibrator::GetIsVibrateOn());
    SetSFXButton(Sounds().IsSFXOn());
    SetMusicButton(Sounds().IsMusicOn());
    SetNotificationButton(InHome<Notifications::NotificationManager>().IsNotificationOn());
    _flurryUserIdText->SetTerm("Settings user id");
    _flurryUserIdText->SetParam("VALUE_1",
                                InLoading<Analytics::AnalyticsManager>().flurryManager->GetUserId());
}

void SettingPopup::SetChatButton(bool isOn) {
    ShowSwitch(*_chatOnGO, *_chatOffGO, isOn);
}

void SettingPopup::SetVibrateButton(bool isOn) {
    ShowSwitch(*_vibrateOnGO, *_vibrateOffGO, isOn);
}

void SettingPopup::SetSFXButton(bool isOn) {
    ShowSwitch(*_SFXOnGO, *_SFXOffGO, isOn);
}

void SettingPopup::SetMusicButton(bool isOn) {
    ShowSwitch(*_musicOnGO, *_musicOffGO, isOn);
}

void SettingPopup::SetNotificationButton(bool isOn) {
    ShowSwitch(*_notificationOnGO, *_notificationOffGO, isOn);
}

void SettingPopup::OnMusicButtonClick() {
    PlayClick();
    SoundManager& sounds = Sounds();
    sounds.SetMusicOn(!sounds.IsMusicOn());
    SetMusicButton(sounds.IsMusicOn());
    // Comes after the new value is set, since it takes no argument and has to go by the stored
    // switch.
    sounds.ApplyMusicSwitch();
}

void SettingPopup::OnSFXButtonClick() {
    PlayClick();
    Sounds().SetSFXOn(!Sounds().IsSFXOn());
    SetSFXButton(Sounds().IsSFXOn());
}

void SettingPopup::OnVibrateButtonClick() {
    PlayClick();
    Vibrator::SetIsVibrateOn(!Vibrator::GetIsVibrateOn());
    SetVibrateButton(Vibrator::GetIsVibrateOn());
}

void SettingPopup::OnChatButtonClick() {
    PlayClick();
    SetIsChatOn(!IsChatOn());
    SetChatButton(IsChatOn());
    // Raised after the value is stored, so a listener that calls IsChatOn gets the new one.
    EventManager::RaiseOnChatSettingChange();
}

void SettingPopup::OnNotificationButtonClick() {
    auto& notifications = InHome<Notifications::NotificationManager>();
    notifications.SetNotificationOn(!notifications.IsNotificationOn());
    SetNotificationButton(notifications.IsNotificationOn());
}

void SettingPopup::OnSupportButtonClick() {
    PlayClick();
    // The ticket number is ten digits of time, from the two-digit year down to the minute, then a
    // random number from 100 up. At 14:05 with a draw of 527 it ends in 1405527, so two tickets
    // from one minute seldom match.
    Device().links.Open(fmt::format("mailto:{}?subject={}{}{}", Device().settings.supportAddress,
                                    kEncodedSubject, CustomTimer::GetTimeToShow().Format("%y%m%d%H%M"),
                                    Random::Int(100, 1000)));
}

void SettingPopup::OnPrivacyPolicyButtonClick() {
    PlayClick();
    Device().links.Open(Device().settings.privacyUrl);
}

void SettingPopup::OnLanguageButtonClick() {
    ClickAndShow<LanguageSelectionView>();
}

void SettingPopup::OnPlayTutorialButtonClick() {
    // The tutorial starts from the home scene only. Elsewhere the button does nothing.
    if (Scenes::GetActiveName() == Constants::HOME_SCENE)
        InScene<TutorialManager>().StartGamePlayTutorial(false);
}

}  // namespace Zuvo::Dadova
