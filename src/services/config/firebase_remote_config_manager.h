#pragma once

#include <vector>

#include "platform/remote_config.h"
#include "services/config/base_config.h"

namespace Zuvo::Plugins_Firebase {

// Fetches the remote configuration and hands each record its text, the update record first.
class FirebaseRemoteConfigManager : public CustomBehaviour {
public:
    // The action runs when the fetch ends, or after two seconds if that is sooner.
    void Init(std::function<void()> onComplete = {});
    void FetchDataAsync();
    void UpdateApplicationVersionAndData();
    void FetchAndUpdateData();
    platform::ConfigTexts GetDefaultValues() const;
    void LogString(const std::string& text) const;
    void OnInternetConnectionBack();

    ConfigType configType = ConfigType::Live;
    bool isDubugRemoteString = false;
    bool isRemoteDataFetched = false;
    Ref<BaseConfig> applicationVersionUpdateRCConfig;
    std::vector<Ref<BaseConfig>> baseConfigList;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDefaultsSet();
    void FetchComplete(platform::FetchOutcome outcome);
    void SetData();
    Task WaitAndCallAction(float seconds);
    void CallAction();
    std::string GetText(const BaseConfig& record) const;

    std::function<void()> _onCompleteInit;
};

}  // namespace Zuvo::Plugins_Firebase
