/*
 * Runs the single chest that is being unlocked: it is created, flown to its place, counted down
 * and marked as unlocked. activeChestData is the stored record and activeChest the object on the
 * page; the record has to be filled before SetChest, which reads the kind from it. New chests
 * enter through AssignNewChest and recorded ones through Show. The countdown is always worked out
 * from the stored open time, and Reset clears the record once the chest is claimed.
 */
#include "inventory/chests/chest_opener.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/stored_record.h"
#include "core/time/custom_timer.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/countdown.h"
#include "inventory/chests/chest.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/chests/slots.h"
#include "inventory/chests/time_handler.h"
#include "inventory/home_chrome.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::Dadova::ChestSystem {

using Analytics::AdAnalyricsHandler;

namespace {
constexpr auto kAdPlace = Plugins::RewardAdPlaceType::CHEST_TIMER;
}

std::optional<ChestData> ChestOpener::GetActiveChestDataPrefs() {
    return LoadStoredRecord<ChestData>(kPrefsKey);
}

void ChestOpener::SetActiveChestDataPrefs(const std::optional<ChestData>& record) {
    Prefs().SetString(kPrefsKey, Utility::SerializeObject(record));
}

void ChestOpener::OnEnable() {
    // The countdown stopped when the page was switched off.
    if (activeChest) {
        // An empty start is the opener's own place, so the chest moves towards the middle point
        // and back instead of coming from a slot.
        StartTask(FlyIn({}));
        StartUnlockingTheChest();
    }
}

void ChestOpener::Show() {
    if (activeChestData)
        SetChest(*_chestPosition);
}

// The open time is set last because timeToUnlock is read from the created chest. A chest of 3600
// seconds assigned at 12:00 is stored with 13:00.
void ChestOpener::AssignNewChest(ChestType chestType, Node& initialPosition) {
    activeChestData = ChestData{chestType, ""};
    SetChest(initialPosition);
    // Slots start no chest before server time has arrived; should one come, it waits for the clock.
    const std::optional<DateTime> now = CustomTimer::GetCurrentTime();
    SetOpenTime(now ? now->AddSeconds(activeChest->timeToUnlock) : DateTime());
}

void ChestOpener::SetChest(Node& initialPosition) {
    // Calling Show again therefore makes no second chest.
    if (activeChest)
        return;
    isChestInProcess = true;
    activeChest = Instantiate(chestTemplate, *_chestPosition);
    activeChest->SetKind(InHome<ChestSystemManager>().GetChest(activeChestData.value().activeChestType));
    // Null hides all three state nodes until CountDown shows one.
    ShowState(nullptr);
    StartTask(FlyIn(initialPosition.GetWorldPosition() - _chestPosition->GetWorldPosition()));
    Sounds().PlaySfx(SFXType::ChestDrop);
}

// Measured from the opener's place, since the page may be sliding meanwhile.
Task ChestOpener::FlyIn(Vec2 start) {
    // The flight holds its own reference, so it ends with this chest and never moves one made
    // later.
    const Ref<Chest> chest = activeChest;
    const Vec2 middle = _chestAnimationMidPosition->GetWorldPosition() - _chestPosition->GetWorldPosition();
    // A slot image 100 wide and a chest 200 wide give 0.5, so the chest starts out as large as it
    // looked in the slot.
    const float slotScale = InScene<Slots>().chestImage->GetNode().GetSize().x / chest->GetNode().GetSize().x;
    for (Tween tween(1 / _chestAnimationSpeed); chest && tween.Next(); co_await NextFrame()) {
        const float size = chestScale.Evaluate(tween.GetProgress());
        const float way = chestPosition.Evaluate(tween.GetProgress());
        chest->chestImage->GetNode().SetScale(Lerp(slotScale, 1.f, size));
        chest->chestShadow->GetNode().SetScale(size);
        // The nested Lerps make a curve from start to the opener's place, bent towards middle.
        // With start 400 and middle 100 on one axis, halfway gives 150.
        chest->GetNode().SetPosition(Lerp(Lerp(start, middle, way), Lerp(middle, Vec2(0), way), way));
    }
    if (chest)
        StartUnlockingTheChest();
}

void ChestOpener::SetOpenTime(DateTime openTime) {
    activeChestData.value().chestOpenTime = openTime.ToString();
    SaveActiveChestData();
    StartUnlockingTheChest();
}

double ChestOpener::GetSecondsLeft() const {
    if (!activeChest)
        return 0;
    // Before server time has arrived, or while it waits for it, the chest has its whole time ahead.
    const std::optional<DateTime> now = CustomTimer::GetCurrentTime();
    if (!now || activeChestData.value().IsWaitingForClock())
        return activeChest->timeToUnlock;
    const double left = (activeChestData.value().GetOpenTime() - *now).GetTotalSeconds();
    // An open time 30 seconds in the past gives 0, and one 4000 seconds ahead for a chest of 3600
    // gives 3600.
    return std::clamp<double>(left, 0, activeChest->timeToUnlock);
}

void ChestOpener::StartUnlockingTheChest() {
    // Several paths lead here, and the old countdown is stopped so that only one runs.
    StopTask(_countdown);
    isChestInProcess = true;
    _countdown = StartTask(CountDown());
}

// The full waiting time starts when the clock arrives. The record is saved directly, since
// SetOpenTime would restart the countdown that is calling this.
void ChestOpener::MendUnsetOpenTime() {
    const std::optional<DateTime> now = CustomTimer::GetCurrentTime();
    if (now && activeChestData.value().IsWaitingForClock()) {
        activeChestData.value().chestOpenTime = now->AddSeconds(activeChest->timeToUnlock).ToString();
        SaveActiveChestData();
    }
}

Task ChestOpener::CountDown() {
    activeChest->IsUnlocked = false;
    // Until the trusted clock is set, the time left is not known: nothing counts down or comes ready.
    for (MendUnsetOpenTime();; MendUnsetOpenTime()) {
        const bool isTimeKnown = CustomTimer::GetCurrentTime().has_value();
        if (isTimeKnown && GetSecondsLeft() <= 0)
            break;
        ShowState(timerObject);
        speedUpHint->SetActive(isTimeKnown);
        ShowCountdown(
            *countdownText,
            isTimeKnown ? std::optional(TimeSpan::FromSeconds(GetSecondsLeft())) : std::nullopt,
            [](TimeSpan left) { return TimeHandler::GetRemainingTimeString(left.GetTotalSeconds()); });
        // The time left is computed anew on each pass, so late frames do not add up to an error.
        co_await Seconds(1);
    }
    activeChest->IsUnlocked = true;
    activeChest->animator->SetEnabled(true);
    activeChest->animator->Play(activeChest->clip);
    ShowState(readyObject);
    HomeChrome::RefreshChestDot();
}

void ChestOpener::ShowState(const Ref<Node>& shown) {
    for (const Ref<Node>& state : {timerObject, readyObject, idleObject})
        state->SetActive(state == shown);
}

void ChestOpener::OnChestOpenClick() {
    // Neither the time left nor its price in gems can be told before server time has arrived.
    if (activeChest && !activeChest->IsUnlocked && !HomeChrome::ShowToastUnlessClockSet())
        return;
    // A chest that is still flying in has not been told yet that its time is up.
    if (activeChest && !activeChest->IsUnlocked && GetSecondsLeft() == 0)
        StartUnlockingTheChest();
    if (activeChest)
        activeChest->OnChestClick();
}

void ChestOpener::Reset() {
    // Stopped before the record is cleared, because the countdown reads it with value(), which
    // throws when there is none.
    StopTask(_countdown);
    isChestInProcess = false;
    countdownText->SetText("");
    ShowState(idleObject);
    activeChestData.reset();
    SaveActiveChestData();
}

void ChestOpener::OnSuccessfulAdWatched() {
    InLoading<AdAnalyricsHandler>().RewardedAdSuccess(kAdPlace);
    // The open time itself moves: a deduction of 30 turns 13:00 into 12:30. If that has passed,
    // the restarted countdown finds the chest ready. The ad is reported even when the chest is
    // gone.
    if (activeChest)
        SetOpenTime(activeChestData.value().GetOpenTime().AddMinutes(-timeDeductionInMinutes));
}

void ChestOpener::OnWatchAdAttemptAnalytics() const {
    InLoading<AdAnalyricsHandler>().RewardedAdInfoAttempt(kAdPlace);
}

void ChestOpener::OnWatchAdFailedAnalytics() const {
    InLoading<AdAnalyricsHandler>().RewardedAdInfoFailed(kAdPlace, AdAnalyricsHandler::kAdNotLoaded);
}

}  // namespace Zuvo::Dadova::ChestSystem
