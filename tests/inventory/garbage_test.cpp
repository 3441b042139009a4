/*
 * Damages one stored record at a time and checks that the game still launches, can be toured from
 * end to end, and leaves the other records as they were. PlayALittle fills the records, the test
 * keeps a copy of them, and every round restores that copy, spoils one key and starts the game
 * again. A separate case loses the profile but keeps the claimed level.
 */
#include "core/stored_record.h"
#include "inventory/inventory_test.h"

namespace Zuvo::Dadova {

namespace {

using namespace testing;

// Every record that the store holds as text.
const std::string kRecords[] = {"walletCurrencies",
                                "walletAvatars",
                                "walletFrames",
                                "walletBoards",
                                "walletDice",
                                "walletTokens",
                                "walletEmotes",
                                "profilePlayerData",
                                "currentDiceCardData",
                                "currentTokenData",
                                "currentBoardData",
                                "currentEmotesCardData",
                                "SlotData",
                                "ActiveChestData",
                                "UserTimeZoneOffset",
                                "GamePLayData",
                                "fortuneRoomData",
                                "CurrentAciveEventKey",
                                "OldDateTime",
                                "welcomeBackData",
                                "dailyNotificationData",
                                "systemNotificationData"};

class GarbageTest : public InventoryTest, public WithParamInterface<std::string> {
public:
    // A player with something of their own in each record.
    void PlayALittle() {
        // The seeds are written before GoHome launches the game; the wallet additions after it
        // need the running game.
        SeedEveryFace();
        SeedSlots({ChestType::Rare, ChestType::Epic});
        GoHome();
        for (const char* id : {"Coin", "AvatarOwl", "FrameNeon", "BoardCandy", "EmoteFire"})
            Wallet().AddRewardValue(id, 1);
        OpenPage("Chest");
        Tap("Slots/Slot0");
        Restart();
    }

    void VisitEverything() {
        WaitForScene("Home");
        // Home comes last, as the three views below are opened from there.
        for (const char* page : {"Events", "Chest", "Collection", "Home"})
            OpenPage(page);
        for (const char* view : {"Header/Profile", "Header/Gifts", "Modes/PassAndPlay"}) {
            Tap(view);
            game.Wait(0.5);
            game.Back();
        }
        game.Pause();
        game.Resume();
    }
};

TEST_P(GarbageTest, CostsOnlyTheRecordThatHoldsIt) {
    const std::string& key = GetParam();
    PlayALittle();
    const platform::PreferenceValues sound = game.GetDevice().storage.Load();

    // Three kinds of damage: bytes that are no JSON, valid JSON with a list where an object
    // belongs, and an object whose fields have the wrong types.
    for (const std::string garbage : {"\xff\x01{{\"", "[[7]]", R"({"value":"x","slotDataList":3})"}) {
        SCOPED_TRACE(garbage);
        // The records are replaced while no game is running, so the next launch is the first to
        // read them.
        game.Kill();
        for (const auto& [name, value] : sound)
            game.Set(name, value);
        // This has to follow the loop above, which would otherwise write the sound value over the
        // garbage.
        game.Set(key, garbage);
        game.Start();
        WaitForLaunch();
        VisitEverything();

        // Text that cannot be parsed must survive unchanged under the side key. Only the first
        // kind of garbage starts with this byte.
        if (garbage.front() == '\xff') {
            EXPECT_EQ(StoredText(SideKeyOf(key)), garbage);
        }
        for (const auto& [name, value] : sound) {
            // These move on by themselves.
            const bool follows =
                name == "OldDateTime" || name == "welcomeBackData" || name.starts_with("platform.");
            if (name != key && !follows) {
                EXPECT_EQ(game.Get(name), value) << name;
            }
        }
    }
}

using LostRecordTest = InventoryTest;

TEST_F(LostRecordTest, ALostProfileKeepsTheLevelsThatWereClaimed) {
    game.Set("profilePlayerData", "{{");
    game.Set("xpData", 4);
    SeedWallet("walletCurrencies", {{kXp, 1000}});
    GoHome();
    Tap("LevelPopup/Stage/Panel/Claim");
    // The claimed level has a record of its own, apart from the profile. Had the count begun again
    // with the lost profile, this claim would have left 1 instead of 5.
    EXPECT_EQ(StoredInt("xpData"), 5);
}

// The key itself becomes the test's name, so a new key may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, GarbageTest, ValuesIn(kRecords), [](const auto& entry) { return entry.param; });

}  // namespace

}  // namespace Zuvo::Dadova
