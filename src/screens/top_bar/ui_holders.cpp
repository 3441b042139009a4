/*
 * Keeps each counter in step with one currency. A wallet change redraws the figure at once through
 * Init, while an effect can first rewind the label to an older total and then have it count up
 * through UIRewardUpdater. Both subscriptions last only while the counter is enabled. The XP
 * counter replaces Init to draw its level, progress and bar as well.
 */
#include "screens/top_bar/ui_holders.h"

#include <fmt/core.h>

#include <charconv>

#include "core/audio/sound_manager.h"
#include "core/components/ui_perfect_fill.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/text.h"
#include "inventory/xp/xp_handler.h"
#include "inventory/xp/xp_reward_popup.h"
#include "screens/top_bar/count_animation.h"
#include "screens/top_bar/ui_reward_updater.h"

namespace Zuvo::Dadova {
namespace {

// Progress a second, so a count takes half a second whatever the amount.
constexpr float kCountSpeed = 2;

}  // namespace

void BaseUIHolder::OnEnable() {
    DataManager::RegisterOnRewardItemChange(_currency, Bind(*this, &BaseUIHolder::OnWalletChange));
    InHome<UIRewardUpdater>().RegisterOnRewardChangeAction(_currency,
                                                           Bind(*this, &BaseUIHolder::OnChangeValue));
    // Catches up with changes made while the counter was disabled and not listening.
    Init();
}

void BaseUIHolder::OnDisable() {
    // A fresh Bind finds the old entry by comparison, so it must name the same object and method
    // as in OnEnable.
    DataManager::DeregisterOnRewardItemChange(_currency, Bind(*this, &BaseUIHolder::OnWalletChange));
    InHome<UIRewardUpdater>().DeregisterOnRewardChangeAction(_currency,
                                                             Bind(*this, &BaseUIHolder::OnChangeValue));
}

void BaseUIHolder::Init() {
    _quantityText->SetNumber(Wallet().GetRewardValue(_currency));
}

void BaseUIHolder::Rewind(int value) {
    // Only the label and this field change. The wallet keeps its real total.
    _rewoundTo = value;
    _quantityText->SetNumber(value);
}

void BaseUIHolder::OnChangeValue(int newValue) {
    const std::string& label = _quantityText->GetCaption().text;
    int shown = 0;
    const char* end = label.data() + label.size();
    // The whole label must parse. "1250" counts from 1250, but "40/100" stops at the slash and
    // counts from the last rewound value.
    if (std::from_chars(label.data(), end, shown).ptr != end)
        shown = _rewoundTo;
    InHome<CountAnimation>().PlayCounterAnimation(*_quantityText, shown, newValue, kCountSpeed);
}

void BaseUIHolder::PlaySound() const {
    Sounds().PlaySfx(SFXType::Clicked);
}

CoinUIHolder::CoinUIHolder() : BaseUIHolder(kCoin) {}

void CoinUIHolder::SetCoinValueTempForAnim(int beforeAnimValue) {
    Log::Info(fmt::format("SetCoinValueTempForAnim :{}", beforeAnimValue));
    Rewind(beforeAnimValue);
}

GemUiHolder::GemUiHolder() : BaseUIHolder(kGem) {}

StarUIHolder::StarUIHolder() : BaseUIHolder(kXp) {}

void StarUIHolder::SetXpValue() {
    const XPSystem::XPData* row = InHome<XPSystem::XPHandler>().GetReachedXpData();
    // With no row to go by, the labels and the bar stay as they were.
    if (!row)
        return;
    const int xp = Wallet().GetRewardValue(kXp);
    _levelText->SetNumber(row->xpLevel);
    _progressText->SetText(fmt::format("{0}/{1}", xp, row->requiredXp));
    // Capped at the full width, so XP beyond the requirement does not overfill the bar.
    _UIPerfectFill->Fill(std::min(row->GetProgress(xp), _UIPerfectFill->totalWidth));
}

void StarUIHolder::OnXpClick() {
    PlaySound();
    FindObjectFromLibrary<XPSystem::XPRewardPopup>()->ShowView();
}

}  // namespace Zuvo::Dadova
