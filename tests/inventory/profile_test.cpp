/*
 * Checks the player's profile: levels and their rewards, name and country, avatars and frames,
 * match statistics, the emote deck and the bots modelled on the player. The cases act through
 * taps, wallet changes or raised events, then compare the screen with the stored profile that
 * Stored reads. Parameterised cases start with Arrive and the TEST_F ones with GoHome. Several
 * restart the game to show that a result was saved and not merely displayed.
 */
#include <set>

#include "core/event_manager.h"
#include "engine/text/localization.h"
#include "inventory/inventory_test.h"
#include "inventory/profile/item_purchase.h"
#include "inventory/profile/mini_player_profile_view.h"
#include "inventory/profile/player_profile_manager.h"
#include "online/bots/bot_data_generator.h"

namespace Zuvo::PlayerProfile {

namespace {

using namespace Dadova;
using namespace testing;
using enum PlayerStatsTypes;

class ProfileTest : public BothVisits<InventoryTest> {
public:
    // Looks the manager up on each call, so no reference is kept across a Restart. The Home scene
    // has to be loaded.
    PlayerProfileManager& Profile() { return Find<PlayerProfileManager>("Home"); }
    // Reads the profile back from the preferences, so a change that was never saved does not pass.
    // It throws if there is no stored profile.
    PlayerData Stored() { return Profile().GetPlayerDataPrefs().value(); }

    void Rename(const std::string& name) {
        Tap("NameField");
        // Twenty presses are more than the twelve letters that a name may have, so the field is
        // empty before typing. An empty name then submits the field as it is.
        for (int i = 0; i < 20; ++i)
            game.PressKey(engine::Key::Backspace);
        if (!name.empty())
            game.Type(name);
        game.PressKey(engine::Key::Enter);
    }
};

TEST_P(ProfileTest, LevelsAreClaimedOneAtATime) {
    Arrive();
    // 260 XP completes two levels: it passes the 250 that the second one asks for, but not the 450
    // of the third. The popup therefore offers two claims and then only progress.
    Wallet().SetRewardValue(kXp, 260);
    Tap("LevelPopup/Stage/Panel/Claim");
    EXPECT_EQ(Count(kCoin), 3000);
    // xpData counts the levels claimed so far, not the XP.
    EXPECT_EQ(StoredInt("xpData"), 1);

    Tap("LevelPopup/Stage/Panel/Claim");
    EXPECT_EQ(Count(kGem), 60);
    WaitForText("260 / 450");
    EXPECT_FALSE(IsTappable("LevelPopup/Stage/Panel/Claim"));
    EXPECT_THAT(DesignEvents("XP_reward_claimed"), SizeIs(2));

    Restart();
    // With both rewards claimed, nothing is left to bring the popup up again at launch.
    EXPECT_FALSE(IsShown("LevelPopup"));
    EXPECT_EQ(TextOf("Header/Profile/Title"), "Wanderer");
}

// A completed level shows the level that the player has come to, with that level's own progress, in the popup
// and in the counter behind it, before and after its reward is claimed.
TEST_P(ProfileTest, ALevelUpShowsTheNewLevelAndItsOwnProgress) {
    Arrive();
    Wallet().SetRewardValue(kXp, 120);
    WaitFor("LevelPopup/Stage/Panel/Claim");
    // For the star and the reward to spring in.
    game.Wait(1);
    // Run before and after the claim with the same figures, because claiming pays the reward but
    // must not change the level or progress shown.
    const auto expectTheNewLevel = [&](const char* when) {
        EXPECT_EQ(TextOf("LevelPopup/Stage/Panel/Ribbon/Plate/Title"), Localization::Translate("Apprentice"))
            << when;
        EXPECT_EQ(TextOf("LevelPopup/Stage/Panel/Stage/Star/Level"), "2") << when;
        EXPECT_EQ(TextOf("LevelPopup/Stage/Panel/Progress/Label"), "120 / 250") << when;
        EXPECT_EQ(TextOf("TopBar/Counters/Xp/Amount"), "120/250") << when;
        EXPECT_EQ(TextOf("TopBar/Counters/Xp/Icon/Level"), "2") << when;
    };
    expectTheNewLevel("before the claim");
    EXPECT_TRUE(IsShown("LevelPopup/Stage/Panel/Stage/Reached"));
    EXPECT_EQ(TextOf("Reached/Label"), Localization::Translate("Level reached"));
    // The popup already names level 2, yet the reward is the one for finishing level 1. A new
    // player's 2500 coins and these 500 make the 3000 checked after the claim.
    EXPECT_EQ(TextOf("LevelPopup/Stage/Panel/Reward/Amount/Value"), "500") << "the completed level's reward";

    Tap("LevelPopup/Stage/Panel/Claim");
    EXPECT_EQ(Count(kCoin), 3000);
    WaitUntilGone("LevelPopup/Stage/Panel/Stage/Reached");
    game.Wait(1);
    expectTheNewLevel("after the claim");
    EXPECT_EQ(TextOf("Header/Profile/Title"), Localization::Translate("Apprentice"));
}

TEST_P(ProfileTest, TheLastLevelIsClaimedOnce) {
    Arrive();
    // The level is set before the XP because the XP is what brings up the popup, and its claim has
    // to be the one for level 30.
    Profile().SetValueInPlayerStats(Level, 30);
    Wallet().SetRewardValue(kXp, 1'000'000);
    Tap("LevelPopup/Stage/Panel/Claim");
    WaitFor("Finished");
    EXPECT_FALSE(IsTappable("LevelPopup/Stage/Panel/Claim"));
    // However much XP is left over, the level does not go past 30.
    EXPECT_EQ(Stored().GetPlayerStatsValue(Level), 30);
    EXPECT_EQ(Count(kGem), 200);
}

TEST_P(ProfileTest, ANameIsCheckedAndACountryPicked) {
    Arrive();
    Tap("Header/Profile");
    const std::string named = Stored().playerName;
    // The first name has a space and a digit, and the last a letter outside the accepted Spanish
    // ones.
    const std::pair<const char*, const char*> refusals[] = {
        {"Ana 2", "Name should not contain special characters"},
        {"", "Name should not be empty"},
        {"Zoë", "Name should not contain special characters"}};
    for (const auto& [name, term] : refusals) {
        Rename(name);
        WaitForText(Localization::Translate(term, {{"VALUE_1", "12"}}));
        // A refused name is not left in the field, which goes back to the one the player had.
        EXPECT_EQ(TextOf("NameField/Value"), named);
    }
    // Spanish letters are letters, and count as one each.
    Rename("Begoña");
    EXPECT_EQ(Stored().playerName, "Begoña");
    // Thirteen letters, of which the final x is cut. The twelve that stay take 21 bytes in UTF-8,
    // so a limit counted in bytes would cut the name much sooner.
    Rename("Íñigoáéíóúüñx");
    EXPECT_EQ(Stored().playerName, "Íñigoáéíóúüñ");
    // The field stops at the twelve letters that a name may have.
    Rename("Abcdefghijklm");
    EXPECT_EQ(TextOf("NameField/Value"), "Abcdefghijkl");

    Tap("Identity/Country");
    Tap("Content/Argentina");
    game.Back();
    Tap("ProfileScreen/Header/Back");
    EXPECT_EQ(TextOf("Header/Profile/Name"), "Abcdefghijkl");
    EXPECT_EQ(Stored().playerName, "Abcdefghijkl");
    EXPECT_EQ(Stored().currentSelectedCountry, "Argentina");
}

TEST_F(ProfileTest, NewPlayersHaveNamesAndAvatarsOfTheirOwnAndTheirSystemsCountry) {
    game.GetDevice().system.region = "MX";
    GoHome();
    const PlayerData first = Stored();
    // Generated names are two capitalised words run together.
    EXPECT_THAT(first.playerName, MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+"));
    EXPECT_EQ(first.currentSelectedCountry, "Mexico");
    Restart();
    // Name and avatar are drawn once and then kept; a second launch must not draw again.
    EXPECT_EQ(Stored().playerName, first.playerName);
    EXPECT_EQ(Stored().avatarId, first.avatarId);

    // A locale that names no country gives no flag, rather than someone else's.
    std::set<std::string> avatars{first.avatarId};
    for (int device = 2; device <= 6; ++device) {
        // Each further device is a new player with an empty store of its own.
        game.SelectDevice(device);
        GoHome();
        EXPECT_THAT(Stored().playerName, AllOf(MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+"), Ne(first.playerName)));
        EXPECT_EQ(Stored().currentSelectedCountry, "");
        avatars.insert(Stored().avatarId);
    }
    EXPECT_GT(avatars.size(), 1u) << "each new player draws one of the free avatars";
    EXPECT_THAT(avatars, Each(AnyOf("AvatarFox", "AvatarFrog", "AvatarPanda", "AvatarLion")));
}

TEST_P(ProfileTest, OnlyOwnedAvatarsAndFramesAreApplied) {
    // 499 coins are one short of the 500 that AvatarCat costs, which tests the exact edge of the
    // price.
    SeedWallet("walletCurrencies", {{kCoin, 499}, {kGem, 70}});
    Arrive();
    Tap("Header/Profile");
    Tap("AvatarTab");
    Tap("AvatarPanda");
    // AvatarPanda is one of the free avatars, so it is applied by the tap alone, with no Buy or
    // Apply.
    EXPECT_EQ(Stored().avatarId, "AvatarPanda");

    Tap("AvatarCat");
    // The price reads as a number beside its coin, on a button that is grey while the wallet falls short.
    WaitFor("Buy");
    EXPECT_EQ(TextOf("Buy"), "500");
    EXPECT_TRUE(game.FindAll("Buy").at(0).node->IsGrey());
    Tap("Buy");
    // The grey button still takes the tap, but no coins go and no Apply appears.
    EXPECT_EQ(Count(kCoin), 499);
    EXPECT_FALSE(IsShown("Apply"));
    game.Back();

    // The cat is still the avatar panel's preview.
    Tap("FrameTab");
    Tap("FrameFrost");
    WaitFor("Buy");
    EXPECT_FALSE(game.FindAll("Buy").at(0).node->IsGrey());
    Tap("Buy");
    Tap("Apply");
    EXPECT_EQ(Stored().frameId, "FrameFrost");
    // Applying the frame must not carry along the cat that was only previewed.
    EXPECT_EQ(Stored().avatarId, "AvatarPanda");
    EXPECT_FALSE(IsShown("FrameFrost/Locked"));

    Tap("AvatarTab");
    Tap("AvatarTiger");
    WaitFor("Buy");
    EXPECT_FALSE(IsShown("Apply"));
    Tap("Buy");
    Tap("Apply");
    EXPECT_EQ(Stored().avatarId, "AvatarTiger");
    EXPECT_EQ(Count(kGem), 0);
}

// No catalogue item is priced in ads yet, so the avatar here is given that price.
TEST_F(ProfileTest, AnAdPricedAvatarIsGrantedOnlyAfterAWholeAd) {
    GoHome();
    AvatarData item;
    item.avatarId.stringId = "AvatarCat";
    item.purchaseData = std::make_shared<ADPrchaseDataSO>(1);
    auto& popup = Find<ItemPurchaseView>();
    // The button gets the item as well as the popup, so that it asks for an ad and not for the
    // catalogue's coins.
    popup.currencyPurchaseButton->Init(item);
    popup.ShowView(item);

    Tap("ItemPurchase/Stage/Panel/Buy");
    EXPECT_EQ(Count("AvatarCat"), 0) << "nothing before the ad";
    Tap("AdCard/Close");
    WaitUntilGone("AdCard");
    EXPECT_EQ(Count("AvatarCat"), 0) << "an ad closed early pays for nothing";
    // An ad closed early must leave the offer open for another try.
    Tap("ItemPurchase/Stage/Panel/Buy");
    WatchAd();
    // The grant may come a little after the ad card has gone, so this waits for it.
    WaitUntil([] { return Count("AvatarCat") == 1; }, "the avatar");
}

TEST_F(ProfileTest, MatchesMoveTheCountersAndALossEndsTheStreak) {
    GoHome();
    // Won, lost, won: the streak goes 1, 0, 1, and two wins in three matches make 66.7%, shown
    // without its fraction as 66%.
    for (auto result :
         {EventManager::RaiseOnGameWon, EventManager::RaiseOnGameLost, EventManager::RaiseOnGameWon}) {
        EventManager::RaiseOnGamePlayed();
        result();
    }
    // A team win raises its own counter only: GamesWon stays at 2 and the win rate does not move.
    EventManager::RaiseOnTeamGameWon();
    // Counts towards the total earnings without paying anything, so the gold stays at 2500.
    EventManager::RaiseOnCoinEarned(700);
    game.Step();
    Restart();
    Tap("Header/Profile");
    const std::pair<std::string, const char*> figures[] = {
        {"GamesWon", "2"},      {"WinRate", "66%"},       {"WinStreak", "1"},     {"TeamWins", "1"},
        {"TwoPlayerWins", "0"}, {"TotalEarnings", "700"}, {"currentGold", "2500"}};
    for (const auto& [name, figure] : figures)
        EXPECT_EQ(TextOf(name + "/Words/Value"), figure) << name;
}

TEST_F(ProfileTest, AnOldEmoteDeckMovesIntoTheRecord) {
    GoHome();
    // Written after the first launch, so the old deck has to replace the one that the profile
    // already holds.
    game.Set("currentEmotesCardData",
             R"({"curreEmoteDack":[{"slotId":0,"emoteId":{"stringId":"EmoteFire"}}]})");
    game.Step();
    Restart();
    EXPECT_TRUE(Stored().currentEmotesData->Holds("EmoteFire"));
    // The old record is deleted once moved; otherwise each launch would put it over the player's
    // later choices.
    EXPECT_FALSE(game.Get("currentEmotesCardData"));
}

TEST_F(ProfileTest, BotsResembleThePlayerAndShowOnTheMiniCard) {
    GoHome();
    Profile().SetValueInPlayerStats(GamesWon, 3);
    // Far above the 15 allowed to bots, to show that their level is capped and not copied as the
    // win count is.
    Profile().SetValueInPlayerStats(Level, 40);
    PlayerData bot;
    // Bots are drawn at random, so many are checked to reach the ends of the ranges.
    for (int i = 0; i < 200; ++i) {
        bot = Find<BotDataGenerator>("Home").GetBotData();
        EXPECT_EQ(bot.GetPlayerStatsValue(GamesWon), 3);
        EXPECT_THAT(bot.GetPlayerStatsValue(Level), AllOf(Ge(1), Le(15)));
        EXPECT_THAT(bot.playerStats, Each(Field(&PlayerStats::StatsAmount, Ge(0))));
        EXPECT_EQ(bot.id, "");
    }
    // No catalogue has these ids. The card must still open and show the bot's name and figures.
    bot.avatarId = bot.frameId = bot.currentSelectedCountry = "FromANewerBuild";
    Find<MiniPlayerProfileView>().ShowView(bot);
    WaitForText(bot.playerName);
    Tap("StatsTab");
    EXPECT_EQ(TextOf("TotalEarnings/Words/Value"), std::to_string(bot.GetPlayerStatsValue(TotalEarnings)));
}

ON_BOTH_VISITS(ProfileTest);

}  // namespace

}  // namespace Zuvo::PlayerProfile
