/*
 * Decides which reminders to send when the app goes to the background, from the state of the ad
 * pass, the chests and the fortune room. Each kind checks its own condition and picks a time on
 * the game's clock; a shared step drops times that have passed and hands the rest to the
 * notification helper. The helper reports the ids back to the manager, which cancels these
 * reminders later.
 */
#include "events/notifications/reminders.h"

#include "core/lookup.h"
#include "core/time/custom_timer.h"
#include "events/ad_pass/ad_pass_manager.h"
#include "events/fortune/fortune_room_manager.h"
#include "inventory/chests/chest_opener.h"
#include "inventory/chests/chest_system_manager.h"

namespace Zuvo::Notifications {
namespace {

using namespace Dadova::ChestSystem;

// Hours of the day, counted from midnight on the game's clock.
constexpr int kAdPassMorning = 9, kAdPassEvening = 21;
constexpr int kFortuneMorning = 10, kFortuneEvening = 22;
constexpr int kWaitingChestSeconds = 10;

}  // namespace

NotificationData BaseNotification::SetNotificationData(const std::string&, const std::string& title,
                                                       const std::string& body, int) const {
    return {title, body};
}

// A time that is past or exactly now is dropped without a word, so callers may offer times freely.
// At 15:00, a reminder for 9 is dropped and one for 21 goes out six hours later.
void BaseNotification::RemindAt(DateTime time, const char* title, const char* body) const {
    if (CustomTimer::GetTimeToShow() < time)
        _notificationManager->GetNotificationHelper().SendNotification({title, body, time});
}

// Does not roll over to tomorrow once the hour has passed.
void BaseNotification::RemindTodayAt(int hour, const char* title, const char* body) const {
    RemindAt(CustomTimer::GetTimeToShow().GetDate().AddHours(hour), title, body);
}

void AdPassNotification::SendNotifications() {
    if (!InHome<AdPass::AdPassManager>().IsFreeReward())
        return;
    RemindTodayAt(kAdPassMorning, "Get Free Rewards", "You have got Free Rewards, Claim Now");
    RemindTodayAt(kAdPassEvening, "Forgot to Claim Reward",
                  "Oops You forgot to Claim Free Rewards. Get it Now");
}

// From the opener's record, since the opener itself exists only in "Home".
void ChestNotification::SendNotifications() {
    // A chest being unlocked takes precedence over one waiting in a slot. If its open time has
    // already passed, RemindAt drops it and no reminder for a waiting chest is sent in its place.
    if (const auto unlocking = ChestOpener::GetActiveChestDataPrefs()) {
        RemindAt(unlocking->GetOpenTime(), "Chest Unlocked", "open chest to get exciting rewards");
    } else if (InHome<ChestSystemManager>().IsChestAvailableInSlot()) {
        RemindAt(CustomTimer::GetTimeToShow().AddSeconds(kWaitingChestSeconds), "Forget To Unlock Chest",
                 "you forget to unlock chest");
    }
}

void FortuneRoomNotification::SendNotifications() {
    const DateTime nextFreeTime = InHome<FortuneRoom::FortuneRoomManager>().GetNextFreeTime();
    // While the free entry still lies ahead, one reminder at that moment is enough. Once it is
    // available, the two fixed hours are offered instead; at noon only the evening one remains.
    if (CustomTimer::GetTimeToShow() < nextFreeTime)
        return RemindAt(nextFreeTime, "Fortune Room", "Free fortune room availabe. Play now!");
    RemindTodayAt(kFortuneMorning, "Fortune Room", "Fortune Room Free Entry Available! Best of Luck");
    RemindTodayAt(kFortuneEvening, "Fortune Room", "You have got Free Entry in Fortune Room");
}

}  // namespace Zuvo::Notifications
