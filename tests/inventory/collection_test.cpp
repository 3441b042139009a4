/*
 * Plays the dice, token, board and emote collections through taps on the running game, then checks
 * the screen against the wallet and the stored records. The parameterised cases write their
 * records before Arrive, open a tab with OpenCollection, and two of them Restart to see what
 * outlasts the running game. The plain TEST_F cases begin with GoHome instead. The carousel case
 * builds a small scene of its own and calls the component directly.
 */
#include "engine/core/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "inventory/collection/carousel.h"
#include "inventory/collection/item_handlers.h"
#include "inventory/inventory_test.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::CollectionSystem {

namespace {

using namespace Dadova;
using namespace testing;
using CollectionTest = BothVisits<InventoryTest>;

TEST_P(CollectionTest, ACompleteDicePaysOnceAndCanBeUsed) {
    // Ruby has at least two copies of each of its six faces, while Clover has one face of six,
    // hence "1 / 6" below. Honey has no entry at all and reads "Not found".
    SeedWallet("walletDice", {{"DiceRuby1", 3},
                              {"DiceRuby2", 2},
                              {"DiceRuby3", 2},
                              {"DiceRuby4", 4},
                              {"DiceRuby5", 2},
                              {"DiceRuby6", 2},
                              {"DiceClover2", 1}});
    Arrive();
    OpenCollection("Dice");
    EXPECT_THAT(TextsIn("DiceClover"), ElementsAre("CLOVER", "1 / 6"));
    EXPECT_THAT(TextsIn("DiceHoney"), ElementsAre("HONEY", "Not found"));

    Tap("DiceClover");
    Tap("Use");
    WaitForText(Localization::Translate("Collect all faces to use this dice"));
    game.Drag({300, 800}, {800, 800});
    game.Wait(0.5);
    // The figures agree with Ruby's copies less one of each: 3 of face 1 leave 2, and 4 of face 4
    // leave 3.
    EXPECT_THAT(TextsIn("Window"), IsSupersetOf({"X 1", "+2", "+3"}));
    Tap("Collect");
    EXPECT_EQ(Count(kGem), 60);

    Restart();
    OpenCollection("Dice");
    Tap("DiceRuby");
    Tap("Use");
    EXPECT_EQ(TextOf("Dice/Header/Name"), "RUBY");
    // Still the 60 gems from before the restart, so opening and using the completed dice again
    // pays nothing more.
    EXPECT_EQ(Count(kGem), 60);
    EXPECT_EQ(Find<PlayerProfile::PlayerProfileManager>("Home").GetPlayerData().activeDiceId, "DiceRuby");
}

TEST_P(CollectionTest, ASelectionThatTheCatalogueLacksShowsTheDefault) {
    game.Set("currentTokenData", R"({"activeCardID":{"stringId":"TokenRetired"}})");
    game.Set("currentBoardData", R"({"activeBoardComponentId":{"stringId":"BoardRetired"}})");
    Arrive();
    OpenCollection("Tokens");
    EXPECT_EQ(TextOf("Tokens/Header/Name"), "CLASSIC");
    // The two records end differently: the unknown token stays in its record while the page shows
    // the default, but the unknown board is replaced in its record by BoardClassic.
    EXPECT_THAT(StoredText("currentTokenData"), HasSubstr("TokenRetired"));
    EXPECT_THAT(StoredText("currentBoardData"), HasSubstr("BoardClassic"));
}

TEST_P(CollectionTest, ABoardIsBoughtAndUsed) {
    SeedWallet("walletCurrencies", {{kCoin, 2000}});
    Arrive();
    OpenCollection("Boards");
    Tap("BoardOcean");
    Tap("Buy");
    WaitUntilGone("BoardCarousel");
    // The first Buy closes the carousel and takes nothing, which leaves exactly the 2000 coins
    // that BoardForest costs.
    EXPECT_EQ(Count(kCoin), 2000);

    Tap("BoardForest");
    Tap("Buy");
    Tap("Use");
    EXPECT_EQ(Count(kCoin), 0);
    EXPECT_EQ(TextOf("Boards/Header/Count"), "2 / 5");
    EXPECT_THAT(TextsIn("BoardForest"), ElementsAre("FOREST", "In use"));
    EXPECT_THAT(TextsIn("BoardClassic"), ElementsAre("CLASSIC", "Owned"));
    EXPECT_THAT(StoredText("currentBoardData"), HasSubstr("BoardForest"));
}

TEST_P(CollectionTest, AnEmoteIsBoughtAndPutOnTheDeck) {
    SeedWallet("walletCurrencies", {{kGem, 20}});
    Arrive();
    OpenCollection("Emotes");
    Tap("EmoteShock");
    Tap("Bubble/Buy");
    // Tapping Buy on EmoteShock grants nothing, so the 20 gems are still there to pay for
    // EmoteCool.
    EXPECT_EQ(Count("EmoteShock"), 0);

    Tap("EmoteCool");
    Tap("Bubble/Buy");
    EXPECT_EQ(Count(kGem), 0);
    EXPECT_EQ(TextOf("Emotes/Header/Count"), "5 / 16");

    Tap("Collected/EmoteCool");
    Tap("Bubble/Use");
    // A cancelled placement must forget the chosen emote. The tap on Slot0 that follows would
    // otherwise put EmoteCool there, and the last check expects EmoteLaugh in that slot.
    Tap("Placement/Cancel");
    Tap("Deck/Slots/Slot0");
    Tap("Collected/EmoteCool");
    Tap("Bubble/Use");
    Tap("Deck/Slots/Slot2");
    EXPECT_FALSE(IsShown("EmoteCool"));
    // EmoteCry gave up slot 2 to EmoteCool and is back among the collected emotes.
    EXPECT_TRUE(IsShown("Collected/EmoteCry"));

    Restart();
    const auto deck = Find<PlayerProfile::PlayerProfileManager>("Home").playerData.currentEmotesData.value();
    EXPECT_THAT(IdsOf(deck.curreEmoteDack, &CurrentEmoteDetails::emoteId),
                ElementsAre("EmoteLaugh", "EmoteThumbsUp", "EmoteCool", "EmoteAngry"));
}

// A stored deck may be shorter than the editor's row of slots.
TEST_F(CollectionTest, AShortStoredDeckIsFilledSoThatEverySlotKeepsItsEmote) {
    GoHome();
    auto& profile = Find<PlayerProfile::PlayerProfileManager>("Home");
    profile.playerData.currentEmotesData->curreEmoteDack.resize(2);
    profile.SavePlayerData();
    Wallet().AddRewardValue("EmoteCool", 1);
    // A frame has to run so that the shortened deck and the new emote are committed before the
    // restart.
    game.Step();
    Restart();
    OpenCollection("Emotes");
    Tap("Collected/EmoteCool");
    Tap("Bubble/Use");
    Tap("Deck/Slots/Slot3");
    EXPECT_FALSE(IsShown("Collected/EmoteCool"));

    Restart();
    const auto deck = Find<PlayerProfile::PlayerProfileManager>("Home").playerData.currentEmotesData.value();
    std::vector<int> slots;
    for (const CurrentEmoteDetails& entry : deck.curreEmoteDack)
        slots.push_back(entry.slotId);
    // Two entries were stored and only slot 3 was tapped, yet slot 2 needs an entry as well.
    // Without it EmoteCool would be third in the list and could come back in the wrong slot.
    EXPECT_THAT(slots, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(deck.curreEmoteDack.back().emoteId.stringId, "EmoteCool");
}

TEST_F(CollectionTest, ALoopingCarouselWrapsInOneStepBothWays) {
    GoHome();
    Node& window = Scenes::GetActiveRoot().AddChild("Window").Size(500);
    Node& row = window.AddChild("Row").Size(kFit, kFill).Add<Row>().GetNode();
    Carousel& carousel = window.Add<Carousel>();
    carousel._loop = true;
    carousel._scrollRect = window.Add<ScrollView>(row, Axis::Horizontal);
    // Both directions share one button because the test never taps it; it calls the click handlers
    // itself.
    carousel._prevButton = carousel._nextButton = window.Add<Button>();
    for (int page = 0; page < 4; ++page)
        carousel._screensList.emplace_back(row.AddChild("Page").Size(500));
    game.Step();

    const auto expectShown = [&](int page) {
        game.Wait(0.15);
        EXPECT_EQ(carousel._screensList[page]->GetWorldPosition(), window.GetWorldPosition());
        // Wrapping may move pages within the row for a while, but once at rest each page checked
        // must be back at its own index.
        EXPECT_EQ(carousel._screensList[page]->GetSiblingIndex(), page);
    };
    carousel.OnPrevButtonClick();
    expectShown(3);
    carousel.OnNextButtonClick();
    expectShown(0);
    carousel.OnNextButtonClick();
    expectShown(1);
}

ON_BOTH_VISITS(CollectionTest);

}  // namespace

}  // namespace Zuvo::CollectionSystem
