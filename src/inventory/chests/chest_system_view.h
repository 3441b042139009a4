#pragma once

#include "core/behaviour.h"
#include "screens/home/i_screen.h"

namespace Zuvo::Dadova::ChestSystem {

class Slots;

// The Chest page.
class ChestSystemView : public CustomBehaviour, public IScreen {
public:
    // In the order of their slot indexes.
    std::vector<Ref<Slots>> slots;
    Ref<Node> developerButton;

    void Init();
    void SetSlots();
    void LoadScreen() override { UpdateView(); }
    void UpdateView();
    void AddChest();
    // Sends the rewards of the chest that was revealed last to where they are kept.
    void StartRewardAnimation() { StartTask(FlyRewardsOut()); }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Task FlyRewardsOut();
    Task OfferWaitingChest();
};

}  // namespace Zuvo::Dadova::ChestSystem
