#pragma once

#include "core/behaviour.h"
#include "platform/http.h"

namespace Zuvo::Dadova {

class LoadingPercentage;
class TermsAndConditionView;

// The way from launch to Home: terms, language, update gate, server time, and a match left unfinished.
class LoadingManager : public CustomBehaviour {
public:
    void StartLoading();
    // Asks the server for the time, unless the trusted clock is set.
    void GetDateTime();
    void SetLastCheckTime(const platform::HttpHeaders& headers);
    // Whether the flow has ended, the tutorial check included.
    bool IsDone() const { return _isDone; }

    void OnStart() override;

    Ref<LoadingPercentage> panelLoadingPercentageView;
    Ref<TermsAndConditionView> termsAndConditionView;
    std::string _URL;
    int _timeOutInSeconds = 3;

private:
    Task DoLoadScene(std::string sceneName);
    Task OfferLanguage();
    Task WaitForUpdateGate();
    Task FetchServerTime();

    bool _isLoading = false;
    bool _isDone = false;
};

}  // namespace Zuvo::Dadova
