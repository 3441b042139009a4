/*
 * Plays public matches to their end and follows what they leave behind: the won chest, the
 * experience, the statistics, the extra slot on offer and the items chosen for play. Tests seed
 * storage first, go Home, start a match and win it, then read the result screen and the pages
 * behind it. The state that links these steps is in storage, so restarts and kills are placed
 * between them to show that a prize is neither lost nor given twice.
 */
#include "core/constants.h"
#include "core/json/json.h"
#include "engine/core/scenes.h"
#include "engine/draw/cube.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/inventory_test.h"

namespace Zuvo::Dadova {

namespace {

using namespace testing;
using enum ChestType;

class AfterMatchTest : public InventoryTest {
public:
    void StartPublicMatch() {
        // Goes to the Home page first, so it can be called from whichever page a test has open.
        OpenPage("Home");
        Tap("Menu/Play");
        Tap("Players/2");
        Tap("Start");
        // The match counts as started once the player can roll; the opponent may move first, hence
        // the long limit.
        WaitUntil([&] { return FindMyDice().has_value(); }, "the player's turn", 90);
    }

    void GoBackHome() {
        Tap("Choices/Home");
        WaitForScene(Constants::HOME_SCENE);
    }

    // Counts only images whose whole chain of parents is active. Being static, it also serves as a
    // predicate, with a picture's name converted to a Sprite.
    static bool ShowsPicture(engine::Sprite picture) {
        const auto images = Scenes::GetActiveRoot().GetAllInChildren<Image>();
        return std::ranges::any_of(images, [&](const auto& image) {
            return image->GetNode().IsActiveInHierarchy() && image->GetSprite() == picture;
        });
    }
};

TEST_F(AfterMatchTest, AWinBringsAChestAndALevel) {
    SeedWallet("walletCurrencies", {{kXp, 60}});
    // Only faces owned before a chest is opened turn into gems, so owning them all makes each face
    // card a duplicate.
    SeedEveryFace();
    GoHome();
    StartPublicMatch();
    WinThePublicMatch();
    // The prize and the chest are captioned on one line.
    game.Wait(1);
    const auto topOf = [&](std::string_view path) { return game.FindAll(path).at(0).rect.min.y; };
    EXPECT_NEAR(topOf("Prize/Coins/Caption"), topOf("Prize/Chest/Caption"), 1);
    GoBackHome();
    // The stored 60 and the two gains of the match, 10 and 50, make 120.
    EXPECT_EQ(Count(kXp), 60 + 10 + 50);

    Tap("LevelPopup/Stage/Panel/Claim");
    game.Back();
    Tap("Slots/Slot0");
    // Eight hours is the wait of an Epic chest; a Rare takes three and a Common one, so any of
    // these is ready.
    game.Skip(8 * 3600);
    // Read after the level reward is claimed, so what is compared afterwards comes from the chest
    // alone.
    const int coins = Count(kCoin), gems = Count(kGem);
    Tap("Ready/Open");
    ExpectDuplicatesTurnedAndPaid(RevealCardByCard(), coins, gems);

    OpenPage("Home");
    EXPECT_EQ(TextOf("Header/Profile/Title"), "Apprentice");
    Tap("Header/Profile");
    EXPECT_EQ(TextOf("WinRate/Words/Value"), "100%");
}

// A won chest needs no waiting when gems pay for it, or enough ads take its time away.
class WonChestTest : public AfterMatchTest, public WithParamInterface<bool> {
public:
    // An ad takes off half an hour, so 20 of them cover ten hours, more than the eight of an Epic
    // chest. The cap only stops a loop that makes no progress.
    static constexpr int kMostAds = 20;
    static constexpr double kHalfHour = 30 * 60;
    static bool ByAds() { return GetParam(); }
};

TEST_P(WonChestTest, OpensWithoutTheWait) {
    SeedEveryFace();
    GoHome();
    StartPublicMatch();
    WinThePublicMatch();
    GoBackHome();
    WaitFor("Slot0/Time");
    Tap("Slots/Slot0");
    game.Wait(1.5);

    // Stays the expected balance for both ways: ads leave it alone, gems lower it by the price
    // shown.
    int gems = Count(kGem);
    Tap("Opener/Place");
    if (ByAds()) {
        // An ad is offered while it would not take off more than is left; the last half hour is waited.
        WaitFor("WatchAd");
        for (int ads = 0; ads < kMostAds && IsShown("WatchAd"); ++ads) {
            Tap("WatchAd");
            WatchAd();
            WaitUntilGone("ChestInfo");
            Tap("Opener/Place");
            // OpenNow shows that the popup is up again. Without this wait the loop could miss an
            // ad button that has yet to appear.
            WaitFor("OpenNow");
        }
        // Closes the popup before the remaining time, at most half an hour, is skipped.
        game.Back();
        game.Skip(kHalfHour);
    } else {
        // The price is read before the tap, while the popup still shows it.
        gems -= std::stoi(TextOf("OpenNow/Price"));
        Tap("OpenNow");
    }
    WaitFor("Opener/Ready");
    EXPECT_EQ(Count(kGem), gems);

    const int coins = Count(kCoin);
    Tap("Ready/Open");
    ExpectDuplicatesTurnedAndPaid(RevealCardByCard(), coins, gems);
}

INSTANTIATE_TEST_SUITE_P(, WonChestTest, Bool(),
                         [](const auto& way) { return way.param ? "ByAds" : "ByGems"; });

TEST_F(AfterMatchTest, FullSlotsBringTheOfferOfAnExtraOne) {
    SeedSlots({Common, Common, Common});
    GoHome();
    StartPublicMatch();
    WinThePublicMatch();
    // Declining the offer gives the chest up: the extra slot is still locked afterwards, and only
    // the next win, with an ad watched, fills it.
    Tap("SlotOffer/Stage/Panel/Close");
    GoBackHome();

    OpenPage("Chest");
    EXPECT_TRUE(IsShown("Slot3/Locked"));

    StartPublicMatch();
    WinThePublicMatch();
    Tap("SlotOffer/Stage/Panel/WatchAd");
    WatchAd();
    GoBackHome();
    WaitFor("Slot3/Time");
}

// What became of the won chest is answered once, when it is awarded; a kill before the result shows changes
// neither what the result says nor what the slots hold.
struct AwardCase {
    // Three entries leave the extra slot locked; a fourth means it is already open, so nothing
    // more can be offered.
    std::vector<ChestType> slots;
    const char* caption;
    bool isOffered;
    int chestsAfter;
};

class ChestAwardTest : public AfterMatchTest, public WithParamInterface<AwardCase> {};

TEST_P(ChestAwardTest, TheResultTellsWhatTheAwardDidAlsoAfterAKill) {
    const AwardCase& test = GetParam();
    SeedSlots(test.slots);
    GoHome();
    StartPublicMatch();
    WinThePublicMatch(true);
    EXPECT_EQ(TextOf("Prize/Chest/Caption"), Localization::Translate(test.caption));
    WaitUntil([&] { return IsShown("SlotOffer") == test.isOffered; }, "the offer, if any", 3);
    EXPECT_FALSE(ChestSystem::WonChests::GetLast()) << "the answer is forgotten once it has been shown";
    const auto& slots = Find<ChestSystem::ChestSystemManager>("Home").allSlotData.slotDataList;
    // Counts the slots that hold a chest, as empty ones stay in the list with type None.
    EXPECT_EQ(std::ranges::count_if(slots, [](const auto& slot) { return slot.chestType != None; }),
              test.chestsAfter);
}

std::string AwardName(const TestParamInfo<AwardCase>& info) {
    // Taken by position, so the names must keep the order and number of the cases below.
    const char* const names[] = {"Kept", "Offered", "Lost"};
    return names[info.index];
}

// With one slot taken the chest is kept, 1 + 1 = 2. With three taken it is only offered, so 3
// remain until an ad is watched. With four taken it is lost and the 4 stay.
INSTANTIATE_TEST_SUITE_P(, ChestAwardTest,
                         Values(AwardCase{{Common, None, None}, "Result Winner Chest", false, 2},
                                AwardCase{{Common, Common, Common}, "Result Winner Chest", true, 3},
                                AwardCase{{Common, Common, Common, Common}, "Result Chest Lost", false, 4}),
                         AwardName);

// Saves of earlier versions kept the chest on offer under the match's keys too.
TEST_F(AfterMatchTest, AChestOnOfferStoredByAnEarlierVersionIsOfferedAgain) {
    SeedSlots({Common, Common, Common});
    // Written before the launch, so Home has to make the offer without a match having been played.
    game.Set(Constants::WINNER_CHEST_NOT_ADDED_KEY, static_cast<int>(Rare));
    GoHome();
    Tap("SlotOffer/Stage/Panel/WatchAd");
    WatchAd();
    WaitUntilGone("SlotOffer");
    OpenPage("Chest");
    WaitFor("Slot3/Time");
    EXPECT_EQ(ChestSystem::WonChests::GetChestOnOffer(), None);
}

TEST_F(AfterMatchTest, AMissingAdLosesNoChestAndFourFullSlotsPromiseNone) {
    SeedSlots({Common, Common, Common});
    GoHome();
    StartPublicMatch();
    WinThePublicMatch();
    game.GetDevice().hasAds = false;
    Tap("SlotOffer/Stage/Panel/WatchAd");
    WaitFor("NoAdsPopup");
    // The back key may close the popup on top only; the offer beneath has to stay.
    game.Back();
    WaitUntilGone("NoAdsPopup");
    EXPECT_TRUE(IsShown("SlotOffer")) << "the chest is still on offer";
    game.GetDevice().hasAds = true;
    Tap("SlotOffer/Stage/Panel/WatchAd");
    Tap("AdCard/Close");
    EXPECT_TRUE(IsShown("SlotOffer")) << "an ad closed early earns nothing and loses nothing";
    EXPECT_EQ(TextOf("Prize/Chest/Caption"), Localization::Translate("Result Winner Chest"));

    // Nor does a kill: the offer is made again at the next launch.
    Restart();
    WaitForScene(Constants::HOME_SCENE);
    Tap("SlotOffer/Stage/Panel/WatchAd");
    WatchAd();
    WaitUntilGone("SlotOffer");
    OpenPage("Chest");
    WaitFor("Slot3/Time");
    // The second restart shows that an accepted offer is forgotten and not repeated at each
    // launch.
    Restart();
    game.Wait(2);
    EXPECT_FALSE(IsShown("SlotOffer"));

    // The three seeded chests and the accepted one now fill all four slots, so this win has no
    // room and no offer.
    StartPublicMatch();
    WinThePublicMatch();
    EXPECT_EQ(TextOf("Prize/Chest/Caption"), Localization::Translate("Result Chest Lost"));
    EXPECT_FALSE(IsShown("SlotOffer"));
}

using ChosenItemsTest = BothVisits<AfterMatchTest>;

TEST_P(ChosenItemsTest, WhatIsChosenInTheCollectionShowsInTheMatch) {
    SeedEveryFace();
    Arrive();
    // Each row gives a tab, a card and the step that makes it the player's own, which is Buy for
    // the board and Collect for the others; Use follows in every case.
    for (const auto& [tab, card, first] :
         {std::tuple("Dice", "DiceRoyal", "Collect"), std::tuple("Tokens", "TokenKitty", "Collect"),
          std::tuple("Boards", "BoardForest", "Buy")}) {
        OpenCollection(tab);
        for (const char* step : {card, first, "Use"})
            Tap(step);
    }
    for (const char* step :
         {"EmotesTab", "EmoteCool", "Bubble/Buy", "Collected/EmoteCool", "Bubble/Use", "Deck/Slots/Slot0"})
        Tap(step);

    StartPublicMatch();
    EXPECT_TRUE(ShowsPicture("boards/forest"));
    EXPECT_TRUE(ShowsPicture("boards/forest_background"));
    const auto kitty = {"tokens/kitty#8a1f12", "tokens/kitty#0b662a", "tokens/kitty#7d5c04",
                        "tokens/kitty#0b4a8a"};
    // The token's picture differs with the seat's colour, which the test does not choose, so one
    // of the four is enough.
    EXPECT_TRUE(std::ranges::any_of(kitty, ShowsPicture));
    // Dice are drawn as cubes and not as images, so ShowsPicture would not find them.
    const auto cubes = Scenes::GetActiveRoot().GetAllInChildren<Cube>();
    EXPECT_TRUE(std::ranges::any_of(
        cubes, [](const auto& cube) { return cube->GetTexture() == Sprite("dice/royal_texture"); }));

    Tap("Speech/Emotes");
    // The emote was put in the deck's Slot0, which is Slot1 in the match's panel.
    Tap("Slot1");
    WaitUntilGone("Slot1");
    EXPECT_TRUE(ShowsPicture("emoji:😎"));
}

TEST_F(AfterMatchTest, NoKeyOfARunningMatchStopsTheLaunchWhenItHoldsGarbage) {
    GoHome();
    StartPublicMatch();
    game.Kill();
    // A copy taken once the game is stopped. It stays as it was while the loop below writes to the
    // storage.
    const platform::PreferenceValues sound = game.GetDevice().storage.Load();
    for (const auto& [key, unused] : sound) {
        SCOPED_TRACE(key);
        // Puts back the saved values first, so that one key at a time is broken and changes from
        // the previous launch are undone.
        for (const auto& [name, value] : sound)
            game.Set(name, value);
        // Neither valid UTF-8 nor JSON, so whatever reads the key as a record has to cope with a
        // failed parse.
        game.Set(key, "\xff{{");
        // The terms and the language would only be asked for again.
        SeedReturningPlayer();
        game.Start();
        WaitForLaunch();
        game.Wait(1);
        EXPECT_THAT(game.TakeErrors(), IsEmpty());
        // Reads as an implication: only a damaged match record must be kept aside under a key
        // ending in .bad.
        EXPECT_TRUE(key != DataManager::FAKE_GAMEPLAY_DATA || game.Get(key + ".bad"));
        // Damage to any other key must leave the wallet exactly as saved; the wallet's own key is
        // excepted.
        EXPECT_TRUE(key == "walletCurrencies" ||
                    game.Get("walletCurrencies") == sound.at("walletCurrencies"));
        game.Kill();
    }
    RecordProperty("keys", static_cast<int>(sound.size()));
}

ON_BOTH_VISITS(ChosenItemsTest);

}  // namespace

}  // namespace Zuvo::Dadova
