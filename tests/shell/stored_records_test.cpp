/*
 * Fills a device's store by playing one session, then launches the game on copies of that store in
 * which one text record at a time holds garbage. What each such launch leaves in the store is
 * compared with what a launch on the undamaged copy leaves. Every run has a Launch object of its
 * own, so the store's values are all that is handed from one run to the next.
 */
#include "core/wallet/data_manager.h"
#include "inventory/chests/chest_system_manager.h"
#include "support/game_test.h"

namespace {

using namespace Zuvo::Dadova;
using platform::PreferenceValues;

// One launch after another, each at the same time and with the same seed.
struct Launch : GameTest {
    // testing::Test declares this pure virtual, so a fixture that is made by hand, outside TEST_F,
    // needs a body for it.
    void TestBody() override {}

    PreferenceValues PlayFromNothing() {
        game.Set("ActiveChestData", R"({"activeChestType":2,"chestOpenTime":"03/01/2027 09:45:00"})");
        GoHome();
        Wallet().SetRewardValue("Coin", 4321);
        Find<ChestSystem::ChestSystemManager>().AddChestToEmptySlot(ChestType::Epic);
        PlayAndQuitAMatch();
        game.Wait(1);
        return game.GetDevice().storage.values;
    }

    PreferenceValues ReachHomeOn(const PreferenceValues& store) {
        // The store is swapped while the app is dead, so the next start reads it whole.
        game.Kill();
        game.GetDevice().storage.values = store;
        game.Start();
        WaitForLaunch();
        game.Wait(1);
        for (const char* tab : {"Tabs/Events", "Tabs/Chest", "Tabs/Collection", "Tabs/Home", "PassAndPlay"})
            Tap(tab);
        game.Pause();
        game.Resume();
        return game.GetDevice().storage.values;
    }
};

// Ids of the device's notifications are handed out afresh whenever one of their lists is lost.
bool IsNotificationRecord(const std::string& key) {
    return key.find("otification") != std::string::npos;
}

TEST(StoredRecords, GarbageInOneRecordStopsNothingAndHarmsNoOther) {
    const PreferenceValues played = Launch().PlayFromNothing();
    const PreferenceValues expected = Launch().ReachHomeOn(played);
    int records = 0;
    for (const auto& [key, value] : played) {
        if (!std::holds_alternative<std::string>(value))
            continue;
        ++records;
        SCOPED_TRACE(key);
        PreferenceValues damaged = played;
        // The kinds of damage take turns: the first text record gets bytes that are not JSON, the
        // second gets valid JSON of nested arrays, the third the first kind again.
        damaged[key] = std::string(records % 2 ? "\xff{garbage" : "[[true]]");
        const PreferenceValues after = Launch().ReachHomeOn(damaged);
        for (const auto& [other, intact] : expected) {
            if (other != key && !(IsNotificationRecord(key) && IsNotificationRecord(other))) {
                EXPECT_TRUE(after.contains(other) && after.at(other) == intact) << other << " has changed";
            }
        }
    }
    // Guards against a session that stores too little, with which the loop would pass having tried
    // almost nothing.
    EXPECT_GT(records, 15);
    RecordProperty("records", records);
}

}  // namespace
