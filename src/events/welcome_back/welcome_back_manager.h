#pragma once

#include "core/wallet/reward_data.h"

namespace Zuvo::WelcomeBack {

class WelcomeReward;

struct WelcomeRewardData {
    ComponentId rewardId;
    // A term.
    std::string rewardName;
    // The amount for each day away.
    int multiplyer = 0;
};
BOOST_DESCRIBE_STRUCT(WelcomeRewardData, (), (rewardId, rewardName, multiplyer))

struct WelcomRewardSO {
    // The first entry stands in for an id that the table lacks.
    const WelcomeRewardData& GetRewardData(const ComponentId& rewardId) const;
    std::string FindFault() const {
        return welcomeRewardDataList.empty() ? "welcomeRewardDataList is empty" : "";
    }

    std::vector<WelcomeRewardData> welcomeRewardDataList;
};
BOOST_DESCRIBE_STRUCT(WelcomRewardSO, (), (welcomeRewardDataList))

struct CurrentWelcomeBackData {
    std::string FindFault() const;

    // As DateTime::ToString writes it.
    std::string lastActiveDate;
};
BOOST_DESCRIBE_STRUCT(CurrentWelcomeBackData, (), (lastActiveDate))

// Greets a player who has been away for days with a reward that grows with them. It lives in the kept
// "Home" library, and checks at each launch and each return from the background.
class WelcomeBackManager : public CustomBehaviour {
public:
    void Init() { LoadData(); }
    void LoadData();
    void SaveData() const;
    // By the dates alone.
    double GetDays() const;
    void ShowWelcomBackView();
    void GenerateWelcomBackRewardItems(double days);
    void GenerateReward(double days, const ComponentId& rewardId);
    void OnCollect();

    void OnStart() override;
    void OnPause(bool paused) override;

    int _minDays = 5;
    int _maxDays = 15;
    std::vector<ComponentId> _rewardIds;
    WelcomRewardSO welcomRewardSO;
    std::string _prefsKey = "welcomeBackData";

private:
    Task CheckWhenHomeIsQuiet();
    bool IsCounting() const;
    void MarkActive();

    CurrentWelcomeBackData _localData;
    std::vector<Ref<WelcomeReward>> welcomeRewardList;
    std::vector<Dadova::RewardData> _rewardDataList;
    bool _isLoaded = false;
    TaskHandle _check;
};

}  // namespace Zuvo::WelcomeBack
