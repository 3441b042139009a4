#pragma once

#include <map>
#include <optional>

#include "core/behaviour.h"
#include "core/records/game_play_data.h"
#include "core/wallet/reward_data.h"
#include "core/wallet/reward_sprite_data_so.h"
#include "engine/core/app_local.h"
#include "engine/core/event.h"

namespace Zuvo::Dadova {

class BaseDataHandler;

// The one store of every count that the player owns, by text id, and of the saved match's slots.
// Each change is saved at once. An id that no handler serves throws before anything changes.
class DataManager : public CustomBehaviour {
public:
    static constexpr const char* GAMEPLAY_DATA = "GamePLayData";
    static constexpr const char* FAKE_GAMEPLAY_DATA = "FakeGamePLayData";
    static constexpr const char* CURRENT_ROLLS = "CurrentRollsKey";

    static inline AppLocal<Ref<DataManager>> Instance;

    std::vector<Ref<BaseDataHandler>> _dataHandlers;
    RewardSpriteDataSO rewardSpriteDataSO;
    // What keeps a saved pass-and-play match from being resumed, or an empty text when it is sound. The
    // match's rules own that check; the scene that builds the store hands it over.
    std::string (*findSavedMatchFault)(const GamePlayData& record) = nullptr;

    int GetRewardValue(IdText id) const;
    void AddRewardValue(IdText id, int amount);
    void SetRewardValue(IdText id, int count);
    // May go below zero: the caller checks the balance.
    void SubtractRewardValue(IdText id, int amount);
    // Adds the reward and announces it through EventManager::OnCurrencyEarned.
    void Grant(const RewardData& reward);
    // XP for an event of the match, shown rising from `start`.
    void AddInGameXp(int amount, std::optional<Vec2> start = std::nullopt);

    // A currency's listener gets its new total at every change.
    static void RegisterOnRewardItemChange(IdText id, Listener<int> listener);
    static void DeregisterOnRewardItemChange(IdText id, const Listener<int>& listener);
    static void RaiseOnRewardItemChange(IdText id, int value);

    // The saved pass-and-play match; none also when it cannot be read or resumed.
    std::optional<GamePlayData> GetGamePlayDataPrefs() const;
    void SetGamePlayDataPrefs(const std::optional<GamePlayData>& record);
    std::string GetFakeGamePlayDataPrefs() const;
    void SetFakeGamePlayDataPrefs(const std::string& text);
    std::string GetCurrentRolls() const;
    void SetCurrentRolls(const std::string& text);
    // Logs the stored pass-and-play match.
    void GetGamePlayData() const;

    ExecutionOrder GetExecutionOrder() const override { return ExecutionOrder::Services; }
    void OnCreate() override;

private:
    BaseDataHandler& HandlerOf(IdText id) const;

    std::map<std::string, Ref<BaseDataHandler>, std::less<>> _rewardItemTargetMapperDict;
};

// The store, from any scene once "Home" has loaded.
inline DataManager& Wallet() {
    return **DataManager::Instance;
}

}  // namespace Zuvo::Dadova
