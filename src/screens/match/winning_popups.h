#pragma once

#include <vector>

#include "core/shell/base_view.h"
#include "inventory/chests/won_chest.h"
#include "match/match_fwd.h"
#include "match/results/game_over_handler.h"
#include "screens/match/player_image_and_text.h"

namespace Zuvo::Dadova {

// One line of a result.
struct RankRow {
    Ref<Node> node;
    PlayerImageAndText player;
    Ref<Image> pawn;
    // The place's crown, which the last place never wears, and its number, shown instead.
    Ref<Node> crown, number;
    // From 0; team-mates share one.
    int place = 0;
};

// The result of a match. The back key leaves it open.
class BaseWinningPopup : public BaseView, public IResultPopup {
public:
    // In rank order.
    std::vector<RankRow> playerImageAndTextList;
    Ref<Text> headline;
    Ref<Node> confetti;

    void ShowPopup() override;
    virtual void SetPopup() {}
    virtual void HidePopup() { HideView(); }
    virtual void OnHomeButtonClick();
    virtual void OnRematchButtonClick() {}
    virtual void OnShareButtonClick() {}
    void OnBack() override {}

protected:
    // Shows as many rows as there are ranks, each with its colour's pawn.
    void SetRows();

    std::vector<std::string> winningRank;
};

class OfflineWinningPopup : public BaseWinningPopup {
public:
    void SetPopup() override;
    void OnRematchButtonClick() override;
};

class OnlineWinningPopup : public BaseWinningPopup {
public:
    Ref<Node> chestContainer;
    Ref<Text> chestCaption;
    Ref<Image> chestImage;
    Ref<Node> chestBG;
    Ref<Text> rewardCaption;
    Ref<Text> rewardAmountText;
    // What the player got, said first when they did not win.
    Ref<Text> ownResultText;

    // Pays the local player first, unless they were paid when their seat finished.
    void ShowPopup() override;
    void SetPopup() override;
    void OnHomeButtonClick() override;
    void OnRematchButtonClick() override;

private:
    void GiveReward();
    void OfferSlotForWaitingChest();
    void SetPlayerUI();
    void SetPlayerReward();
    void SetOwnResult();
    void SetChest();
    int GetLocalPlayerRank() const;
    int GetLocalPlayerReward() const;

    static void RedirectToChest();
    static void OnSceneLoaded();
    static void GoHome(Action onLoadComplete);

    ChestType _chestType = ChestType::None;
    // What became of the local player's prize, when they won one.
    std::optional<ChestSystem::ChestAward> _award;
};

}  // namespace Zuvo::Dadova
