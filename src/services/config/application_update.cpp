/*
 * Decides from a remote record whether the game may start or must first offer an update. The
 * config object accepts the text and hands the parsed record to the manager, which loads the other
 * remote records unless the update is forced, then sets the gate and shows or hides the popup. The
 * popup's Later button opens the same gate.
 */
#include "services/config/application_update.h"

#include "core/device.h"
#include "core/lookup.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "platform/system.h"
#include "services/config/firebase_remote_config_manager.h"

namespace Zuvo {
namespace {

// Shared by the manager and the popup through canStartGame(), which gives out a reference for both
// reading and writing.
AppLocal<bool> isGateOpen;

}  // namespace

// The result is dropped on purpose: the call matters only for the Json::Error that it throws on
// unreadable text.
void ApplicationUpdateConfig::Parse(const std::string& text) const {
    Utility::DeserializeObject<ApplicationUpdateConfigData>(text);
}

void ApplicationUpdateConfig::Init(const std::string& text) {
    const std::string accepted = Accept(text);
    configData = Utility::DeserializeObject<ApplicationUpdateConfigData>(accepted);
    InLoading<ApplicationUpdateManager>().Init(configData);
    Constants::IS_CUSTOM_TIME_ACTIVE() = configData.isCustomTimeActive;
    Log::Info("<color=cyan>Application Update Config: " + accepted + "</color>");
}

// Moves the record out: configData is back at its defaults afterwards, and LoadFromJSON reads the
// stored text in again.
void ApplicationUpdateConfig::GenerateJSON() {
    SetDefaultConfigPrefs(Utility::SerializePlainRecord(std::exchange(configData, {})));
    Log::Info(GetDefaultConfigPrefs());
}

void ApplicationUpdateConfig::LoadFromJSON() {
    configData = Utility::DeserializeObject<ApplicationUpdateConfigData>(GetDefaultConfigPrefs());
}

bool& ApplicationUpdateManager::canStartGame() {
    return *isGateOpen;
}

// With current version 10 and an enabled record, latest 12 and minimum 10 give an optional update,
// while minimum 11 forces it. A minimum above the current version forces nothing unless the latest
// version is above it too. After Later on version 12, a second record with 12 keeps the gate open,
// but one with 13 asks again.
void ApplicationUpdateManager::Init(const ApplicationUpdateConfigData& data) {
    const bool isOutdated = data.isEnable && data.latestVersion > Constants::CURRENT_APPLICATION_VERSION;
    const bool isForced = isOutdated && data.minimumRequiredVersion > Constants::CURRENT_APPLICATION_VERSION;
    // The gate runs again when a late answer follows the stored record. Nobody is asked twice.
    const bool wasPutOff = canStartGame() && !isForced && data.latestVersion == _offeredVersion;
    _hasDecided = true;

    if (!isForced)
        InLoading<Plugins_Firebase::FirebaseRemoteConfigManager>().FetchAndUpdateData();
    canStartGame() = !isOutdated || wasPutOff;

    ApplicationUpdatePopup& popup = InLoading<ApplicationUpdatePopup>();
    if (canStartGame())
        return popup.HideView();
    _offeredVersion = data.latestVersion;
    popup.SetPopupAsForceUpdate(isForced);
    popup.ShowView();
}

void ApplicationUpdatePopup::SetPopupAsForceUpdate(bool isForced) {
    _isForced = isForced;
    _updateLater->SetActive(!isForced);
    _forceUpdate->SetActive(isForced);
}

// Leaves the popup and the gate as they are, so a player who returns without updating still faces
// the same choice.
void ApplicationUpdatePopup::OnUpdateNowClick() {
    Device().links.Open(Constants::APP_URL());
}

void ApplicationUpdatePopup::OnUpdateLaterClick() {
    ApplicationUpdateManager::canStartGame() = true;
    HideView();
}

void ApplicationUpdatePopup::OnBack() {
    if (!_isForced)
        OnUpdateLaterClick();
}

}  // namespace Zuvo
