#pragma once

#include "core/shell/base_view.h"
#include "core/wallet/reward_data.h"

namespace Zuvo::Dadova::ChestSystem {

class RewardCard;

// All the cards of a chest side by side, where duplicates turn into currency.
class FinalRewardView : public BaseView {
public:
    // As many as the richest chest can give.
    std::vector<Ref<RewardCard>> rewardCardList;
    Ref<Animator> finalRewardAnimator;
    std::string finalRewardString;
    // Explains the turning, when there is any.
    Ref<Node> duplicateNote;

    using BaseView::ShowView;
    void ShowView(const std::vector<RewardData>& rewards);
    void SetView();
    void PlayAnimation() { StartTask(TurnDuplicates()); }
    const std::vector<RewardData>& GetRewardDataList() const { return rewardDataList; }
    Node& GetCardTransform(int index) const;

private:
    Task TurnDuplicates();

    std::vector<RewardData> rewardDataList;
};

}  // namespace Zuvo::Dadova::ChestSystem
