#pragma once

#include <map>

#include "core/behaviour.h"
#include "core/json/ordered_map.h"
#include "core/wallet/reward_data.h"
#include "core/wallet/reward_item_data.h"

namespace Zuvo::Dadova {

class BaseDataHandler;
using DataHandlerMap = std::map<std::string, Ref<BaseDataHandler>, std::less<>>;

// Keeps the counts of one family of ids under one preference key.
class BaseDataHandler : public CustomBehaviour {
public:
    std::string dataHandlerPrefsKey;
    // The family's starting contents, which apply for as long as the key is missing.
    std::string defaultString;

    // Loads the counts and claims the ids that no earlier handler has.
    virtual void Init(DataHandlerMap& handlers) = 0;
    virtual void AddRewardById(const std::string& id, int amount) = 0;
    virtual void SetRewardById(const std::string& /*id*/, int /*count*/) {}
    virtual void SubtractRewardById(const std::string& id, int amount) = 0;
    virtual int GetRewardValue(const std::string& id) = 0;
    virtual void AddDelegate(const std::string& /*id*/, Listener<int> /*listener*/) {}
    virtual void RemoveDelegate(const std::string& /*id*/, const Listener<int>& /*listener*/) {}
    virtual void Raise(const std::string& /*id*/, int /*value*/) {}
    virtual void SaveData(const std::string& text);
    virtual std::string GetData();
};

// What the seven families have in common: a map of counts, written whole at every change.
class CountDataHandler : public BaseDataHandler {
public:
    void AddRewardById(const std::string& id, int amount) override;
    void SetRewardById(const std::string& id, int count) override;
    void SubtractRewardById(const std::string& id, int amount) override;
    int GetRewardValue(const std::string& id) override { return _rewardItemDataDict.At(id).value; }
    void AddDelegate(const std::string& id, Listener<int> listener) override;
    void RemoveDelegate(const std::string& id, const Listener<int>& listener) override;
    void Raise(const std::string& id, int value) override;

protected:
    virtual bool KeepsListeners() const { return true; }
    // After a count has changed and before it is saved.
    virtual void OnCountChanged(const RewardItemData& /*item*/) {}
    // False when nothing readable is stored.
    bool LoadStoredCounts();

    OrderedMap<RewardItemData> _rewardItemDataDict;
};

// The currencies. Every change tells the id's listeners the new total.
class PlayerDataHandler : public CountDataHandler {
public:
    std::vector<RewardData> defaultRewardDataList;

    // Writes defaultRewardDataList into defaultString.
    void GetJson();
    void Init(DataHandlerMap& handlers) override;
    void SubtractRewardById(const std::string& id, int amount) override;

private:
    void OnCountChanged(const RewardItemData& item) override { item.Raise(item.value); }
};

// The items of one catalogue. A change tells nobody.
class CatalogueDataHandler : public CountDataHandler {
public:
    std::vector<CurrentCardFacesDetails> rewardItemDatas;

    // Writes rewardItemDatas into defaultString.
    void GetJson();
    void Init(DataHandlerMap& handlers) override;

private:
    virtual std::vector<std::string> GetCatalogueIds() = 0;
};

}  // namespace Zuvo::Dadova
