/*
 * Shows the level popup and carries out a claim. SetData redraws everything from XPHandler and the
 * wallet, and mixes two rows on purpose: the title, star and bar follow the level that the total
 * has reached, while the reward belongs to the level still to be claimed. A claim pays out at
 * once, but the popup rests in PauseAfterClaim before SetData draws the next state.
 */
#include "inventory/xp/xp_reward_popup.h"

#include "core/audio/sound_manager.h"
#include "core/components/ui_perfect_fill.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/home_chrome.h"
#include "inventory/profile/player_profile_button.h"
#include "inventory/xp/xp_handler.h"
#include "services/analytics/analytics_handlers.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::XPSystem {

using namespace Dadova;

void XPReward::SetRewardData(Sprite sprite, const std::string& quantity) {
    _rewardImage->SetSprite(sprite);
    _rewardQuantityText->SetText(quantity);
}

void XPRewardPopup::ShowView() {
    HomeChrome::LiftCounters(HomeChrome::kAllCounters, true);
    BaseView::ShowView();
    // During the rest after a claim the redraw is left to PauseAfterClaim, which would otherwise
    // be cut short on screen.
    if (!_pause)
        SetData();
}

void XPRewardPopup::HideView() {
    HomeChrome::LiftCounters(HomeChrome::kAllCounters, false);
    BaseView::HideView();
}

void XPRewardPopup::SetData() {
    const auto& xp = InHome<XPHandler>();
    _canClaim = xp.IsRewardClaimable();
    _claimButton->SetInteractable(_canClaim);
    const XPData* row = xp.GetCurrentXpData();
    const XPData* reached = xp.GetReachedXpData();
    // The button is already set by now: without a row nothing is claimable, so it is disabled
    // while the rest stays as it was.
    if (!row || !reached)
        return;
    // Claiming moves the level past lastActiveLevel except at the top of the table, so the two
    // meet once the last reward is taken. A claimable level is never finished, which leaves
    // exactly one of the three looks on.
    const bool isFinished = xp.lastActiveLevel >= row->xpLevel;
    _reachedLook->SetActive(_canClaim);
    _inProgressLook->SetActive(!_canClaim && !isFinished);
    _finishedLook->SetActive(isFinished);
    // The level that the player has come to, with its own progress; the reward is the completed level's.
    _popupTitleText->SetTerm(reached->title);
    SetStarLevel(reached->xpLevel);
    SetProgressBar(*reached);
    GenerateRewardItem(*row);
    _xpReward->GetNode().SetActive(!isFinished);
}

void XPRewardPopup::SetStarLevel(int level) {
    _levelCountText->SetNumber(level);
}

void XPRewardPopup::SetProgressBar(const XPData& xpData) {
    const int total = Wallet().GetRewardValue(kXp);
    _startCountText->SetText(xpData.GetProgressText(total));
    _UIPerfectFill->Fill(xpData.GetProgress(total));
}

void XPRewardPopup::GenerateRewardItem(const XPData& xpData) {
    _xpReward->SetRewardData(Wallet().rewardSpriteDataSO.GetSprite(xpData.rewardType),
                             std::to_string(xpData.quantity));
    // OnClaimButtonClick reads the start of the flight from entry 0, so the list must be filled
    // before a claim.
    _rewardsList = {_xpReward};
}

void XPRewardPopup::OnClaimButtonClick() {
    auto& xp = InHome<XPHandler>();
    // The flag stops a second click during the pause; the fresh check covers a state that has
    // changed since the last SetData.
    if (!_canClaim || !xp.IsRewardClaimable())
        return;
    // Reward, level and position are gathered before the pause hides the reward and before the
    // level moves on, after which the current row would be another one.
    const XPData& row = *xp.GetCurrentXpData();
    const RewardData reward{row.rewardType, row.quantity};
    const std::string level = std::to_string(row.xpLevel);
    const Vec2 from = _rewardsList.at(0)->_rewardImage->GetNode().GetWorldPosition();
    _pause = StartTask(PauseAfterClaim());

    InLoading<Analytics::SystemAnalyticsHandler>().XpRewardClaim(level);
    InLoading<Analytics::AnalyticsManager>().NodeBaseSourceResourceEvent(
        reward.GetId(), reward.Quantity, Analytics::ResourceLocation::Level_Complete, "Level_" + level);
    // The level moves before the wallet changes, so that a listener woken by the grant no longer
    // finds the claimed level waiting.
    xp.SetXpLevel(xp.GetNextXpLevel());
    Wallet().Grant(reward);
    // The same total again, so that its listeners see the new level.
    Wallet().SetRewardValue(kXp, Wallet().GetRewardValue(kXp));
    InScene<PlayerProfile::PlayerProfileButton>().SetView();
    HomeChrome::FlyToCounter(reward, from);
    Sounds().PlaySfx(SFXType::GemCollection);
}

Task XPRewardPopup::PauseAfterClaim() {
    constexpr float kPause = 1.5f;
    _canClaim = false;
    _claimButton->SetInteractable(false);
    _xpReward->GetNode().SetActive(false);
    co_await RealSeconds(kPause);
    // SetData can switch this look straight back on. The total is not spent by a claim, so 300 XP
    // against levels that need 100 and 250 allows two claims in a row.
    _reachedLook->SetActive(false);
    SetData();
}

void XPRewardPopup::DeleteRewardSceneObjects() {
    for (const Ref<XPReward>& reward : std::exchange(_rewardsList, {}))
        Destroy(reward.Get());
}

}  // namespace Zuvo::XPSystem
