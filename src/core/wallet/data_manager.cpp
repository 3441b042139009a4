/*
 * Routes each wallet call to the handler that claimed the id, and reads and writes the saved
 * match's slots in the preferences. OnCreate must run before any other call, since it publishes
 * the instance behind Wallet() and lets the handlers fill the id map. The handlers do the counting
 * and saving; this class adds the events and animations that go with a reward.
 */
#include "core/wallet/data_manager.h"

#include <stdexcept>

#include "core/event_manager.h"
#include "core/shell/overlays.h"
#include "core/stored_record.h"
#include "core/wallet/data_handlers.h"

namespace Zuvo::Dadova {

void DataManager::OnCreate() {
    *Instance = this;
    // The list's order matters: when two handlers list the same id, the earlier one serves it.
    for (const Ref<BaseDataHandler>& handler : _dataHandlers)
        handler->Init(_rewardItemTargetMapperDict);
    rewardSpriteDataSO.Init();
}

BaseDataHandler& DataManager::HandlerOf(IdText id) const {
    // The map's transparent comparison finds the id by string_view, without building a string.
    const auto found = _rewardItemTargetMapperDict.find(std::string_view(id));
    if (found == _rewardItemTargetMapperDict.end())
        throw std::out_of_range("The wallet has no id '" + std::string(id) + "'");
    return *found->second;
}

int DataManager::GetRewardValue(IdText id) const {
    return HandlerOf(id).GetRewardValue(std::string(id));
}

void DataManager::AddRewardValue(IdText id, int amount) {
    HandlerOf(id).AddRewardById(std::string(id), amount);
}

void DataManager::SetRewardValue(IdText id, int count) {
    HandlerOf(id).SetRewardById(std::string(id), count);
}

void DataManager::SubtractRewardValue(IdText id, int amount) {
    HandlerOf(id).SubtractRewardById(std::string(id), amount);
}

void DataManager::Grant(const RewardData& reward) {
    // The count is saved, and a currency's listeners have its new total, before the earning is
    // announced.
    AddRewardValue(reward.GetId(), reward.Quantity);
    EventManager::OnCurrencyEarned(reward.GetId(), reward.Quantity);
}

void DataManager::AddInGameXp(int amount, std::optional<Vec2> start) {
    // The XP is stored first, so it counts even where no object shows the animation.
    AddRewardValue(kXp, amount);
    if (const Ref<IXpAnimation> effects = FindObjectFromLibrary<IXpAnimation>())
        effects->ShowXPAnimation(std::to_string(amount), start);
    EventManager::RaiseOnXpEarned(amount);
}

void DataManager::RegisterOnRewardItemChange(IdText id, Listener<int> listener) {
    // Goes through Wallet(), so a listener can register only after OnCreate. The handler may pass
    // over the request if its family keeps no listeners.
    Wallet().HandlerOf(id).AddDelegate(std::string(id), std::move(listener));
}

void DataManager::DeregisterOnRewardItemChange(IdText id, const Listener<int>& listener) {
    // When the app closes, the store may go before its listeners.
    if (*Instance)
        Wallet().HandlerOf(id).RemoveDelegate(std::string(id), listener);
}

void DataManager::RaiseOnRewardItemChange(IdText id, int value) {
    Wallet().HandlerOf(id).Raise(std::string(id), value);
}

std::optional<GamePlayData> DataManager::GetGamePlayDataPrefs() const {
    // A record that nothing has checked must never be resumed.
    if (!findSavedMatchFault)
        throw std::logic_error("The store has no check for a saved match");
    // The match's rules judge a record only once it has been read; an absent one counts as
    // faultless here and comes back as none. A faulty one is set aside with its reason and is not
    // returned.
    std::optional<GamePlayData> record = LoadStoredRecord<GamePlayData>(GAMEPLAY_DATA);
    if (const std::string fault = record ? findSavedMatchFault(*record) : ""; !fault.empty()) {
        SetAsideStoredRecord(GAMEPLAY_DATA, fault);
        record.reset();
    }
    return record;
}

void DataManager::SetGamePlayDataPrefs(const std::optional<GamePlayData>& record) {
    // No record is stored as an empty text; the key itself is not deleted.
    Prefs().SetString(GAMEPLAY_DATA, record ? Utility::SerializePlainRecord(*record) : "");
}

std::string DataManager::GetFakeGamePlayDataPrefs() const {
    return Prefs().GetString(FAKE_GAMEPLAY_DATA);
}

void DataManager::SetFakeGamePlayDataPrefs(const std::string& text) {
    Prefs().SetString(FAKE_GAMEPLAY_DATA, text);
}

std::string DataManager::GetCurrentRolls() const {
    return Prefs().GetString(CURRENT_ROLLS);
}

void DataManager::SetCurrentRolls(const std::string& text) {
    Prefs().SetString(CURRENT_ROLLS, text);
}

void DataManager::GetGamePlayData() const {
    // Logs the raw text without parsing or checking it, so a record that GetGamePlayDataPrefs
    // would refuse can still be seen.
    Log::Info(Prefs().GetString(GAMEPLAY_DATA));
}

}  // namespace Zuvo::Dadova
