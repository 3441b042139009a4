#include <fmt/format.h>

#include "events/events_test.h"
#include "inventory/chests/chest_system_manager.h"
#include "platform/desktop/desktop_notifier.h"
#include "support/notification_daemon.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using namespace Zuvo::Dadova;
using namespace Zuvo::Dadova::ChestSystem;

class RemindersTest : public EventsTest {
protected:
    // As "dd HH:MM title", in true time.
    std::vector<std::string> Scheduled(bool repeating) const {
        std::vector<std::string> lines;
        for (const auto& [id, notification] : game.GetDevice().GetRun()->GetNotifications().GetScheduled()) {
            // Integer division drops the milliseconds before the conversion; the text shows
            // minutes at the finest.
            const auto time =
                Zuvo::DateTime::FromUnixSeconds(static_cast<double>(notification.fireUtcMillis / 1000));
            if ((notification.repeatMillis > 0) == repeating)
                lines.push_back(time.Format("%d %H:%M ") + notification.title);
        }
        // Lines keep the order of the schedule, not of time: the first test expects 21:00 ahead of
        // 09:45.
        return lines;
    }
    std::vector<std::string> Reminders() const { return Scheduled(false); }
    std::vector<std::string> Dailies() const { return Scheduled(true); }
};

TEST_P(RemindersTest, PausingSchedulesWhatAppliesAndResumingCancelsIt) {
    game.Set("ActiveChestData", R"({"activeChestType":2,"chestOpenTime":"03/01/2027 09:45:00"})");
    Arrive();
    game.Pause();
    EXPECT_THAT(Reminders(), ElementsAre("01 21:00 Don't forget your gifts", "01 09:45 Chest unlocked!",
                                         "01 10:00 Fortune Room", "01 22:00 Fortune Room"));
    game.Resume();
    EXPECT_THAT(Reminders(), IsEmpty());

    // Claiming the free gift and using a Fortune Room slot changes what applies, so the next pause
    // drops the gift reminder and moves the room's to midnight.
    Tap("Header/Gifts");
    Tap("Claim/Free");
    Tap("AdPass/Stage/Panel/Close");
    Tap("Header/Fortune");
    Tap("Slot1/Card");
    game.Pause();
    EXPECT_THAT(Reminders(), ElementsAre("01 09:45 Chest unlocked!", "02 00:00 Fortune Room"));
    Restart();
    EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_P(RemindersTest, AWaitingChestIsAnnouncedWhileMinimisedUnlessTheSwitchIsOff) {
    Arrive();
    Find<ChestSystemManager>().AddChestToEmptySlot(ChestType::Common);
    // A reference to the live list, so it also sees what is shown during the wait below.
    const auto& shown = game.GetDevice().system.shownNotifications;
    game.Pause();
    game.Wait(11);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "A chest is waiting");
    EXPECT_EQ(shown[0].text, "Don't forget to start unlocking it.");
    game.Resume();

    Tap("TopBar/Settings");
    Tap("Notifications");
    game.Pause();
    // The chest is still waiting, so only the switch can account for the empty list.
    EXPECT_THAT(Reminders(), IsEmpty());
    EXPECT_THAT(Dailies(), IsEmpty());
    game.Resume();
    Tap("Notifications");
    // Turning the switch back on restores both dailies at once, without a restart.
    EXPECT_EQ(Dailies().size(), 2u);
}

TEST_P(RemindersTest, AReminderThatFallsDueReachesTheDesktopsDaemon) {
    NotificationDaemon daemon;
    ASSERT_TRUE(daemon.IsReady());
    platform::DesktopNotifier desktop;
    game.GetDevice().system.alsoShownOn = &desktop;
    Arrive();
    Find<ChestSystemManager>().AddChestToEmptySlot(ChestType::Common);
    game.Pause();
    game.Wait(11);
    EXPECT_THAT(daemon.ReadNotification(), testing::AllOf(testing::HasSubstr("'A chest is waiting'"),
                                                          testing::HasSubstr("start unlocking it")));
    game.Resume();
    // The device holds a plain pointer to a local object, while the game belongs to the fixture
    // and outlives this body. It has to be cleared before the notifier is destroyed.
    game.GetDevice().system.alsoShownOn = nullptr;
}

TEST_P(RemindersTest, TheDailyListIsScheduledOnceEvenWhenItGrows) {
    game.Skip(6 * kHour);
    Arrive();
    const auto asScheduled = UnorderedElementsAre("01 18:00 Time for a roll?", "04 13:00 The race is on");
    EXPECT_THAT(Dailies(), asScheduled);
    Restart();
    EXPECT_THAT(Dailies(), asScheduled);

    // As an older version with a list of one would have left it.
    auto& schedule = game.GetDevice().GetRun()->GetNotifications();
    // Drops the entry with the highest id and then saves a list naming only the one that is left.
    // The restart must add the missing daily without scheduling the other twice.
    schedule.Cancel(schedule.GetScheduled().rbegin()->first);
    game.Set("dailyNotificationData",
             fmt::format(R"([{{"notificationId":{}}}])", schedule.GetScheduled().begin()->first));
    game.Step();
    Restart();
    EXPECT_THAT(Dailies(), asScheduled);
}

ON_BOTH_VISITS(RemindersTest);

}  // namespace
