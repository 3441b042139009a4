/*
 * Provides the shared steps of the inventory tests: writing wallet and chest records ahead of a
 * launch, moving between pages, and playing a chest reveal through to its end. RevealCardByCard
 * records what the screen showed at each stage, and ExpectDuplicatesTurnedAndPaid compares that
 * record with the wallet. The second only makes sense after SeedEveryFace, since it expects each
 * dealt face to turn into money.
 */
#include "inventory/inventory_test.h"

#include "core/tuning.h"
#include "core/wallet/reward_item_data.h"
#include "inventory/chests/slot_data.h"
#include "inventory/collection/catalogues.h"

namespace Zuvo::Dadova {

// Writes the whole record for the key, so a second call with the same key replaces the first and
// does not add to it.
void InventoryTest::SeedWallet(const std::string& key, const Counts& counts) {
    std::map<std::string, RewardItemData> family;
    for (const auto& [id, count] : counts)
        family[id].value = count;
    game.Set(key, Utility::SerializeObject(family));
}

void InventoryTest::SeedSlots(const std::vector<ChestType>& chests) {
    ChestSystem::AllSlotData slots;
    for (ChestType chest : chests)
        slots.slotDataList.push_back(
            {.chestType = chest, .slotIndex = static_cast<int>(slots.slotDataList.size())});
    game.Set("SlotData", Utility::SerializeObject(slots));
}

void InventoryTest::SeedEveryFace() {
    for (const auto& [key, file] :
         {std::pair("walletDice", "dice_faces"), std::pair("walletTokens", "token_colors")}) {
        Counts counts;
        // The ids come from the game's own catalogue files, so a face added there is owned here
        // too.
        for (const std::string& id :
             LoadTuning<CollectionSystem::FacesSO>("catalogues/" + std::string(file) + ".json")
                 .GetAllFaceDataIds())
            counts[id] = 1;
        SeedWallet(key, counts);
    }
}

void InventoryTest::OpenPage(const std::string& tab) {
    Tap("TabBar/Tabs/" + tab);
    game.Wait(1);
}

void InventoryTest::OpenCollection(const std::string& tab) {
    OpenPage("Collection");
    Tap(tab + "Tab");
}

InventoryTest::Reveal InventoryTest::RevealCardByCard() {
    constexpr double kDealt = 1, kLaidOut = 1.15, kTurned = 3;
    const Vec2 anywhere{540, 200};
    Reveal reveal;
    WaitFor("Cards/Card");
    // Ten taps are the limit, so a summary that never opens fails the test and does not hang it.
    for (int taps = 0; taps < 10 && !IsShown("ChestSummary"); ++taps) {
        // By then the card has landed and the one before it has left.
        game.Wait(kDealt);
        std::vector<std::string> card;
        // The tree is expected to list a card's name before its value. More or fewer than two
        // texts means that no card, or more than one, is on screen, and then nothing is added to
        // the dealt list.
        for (const engine::VisibleNode& node : game.GetTree()) {
            if (node.path.find("/ChestReveal/") != std::string::npos &&
                (node.path.ends_with("/Front/Name") || node.path.ends_with("/Front/Value")))
                card.push_back(node.text);
        }
        EXPECT_EQ(card.size(), 2u) << "one card at a time";
        if (card.size() == 2)
            reveal.dealt.push_back(card[0] + " " + card[1]);
        reveal.cardsLeft.push_back(IsShown("CardsLeft/Count") ? std::stoi(TextOf("CardsLeft/Count")) : 0);
        game.Tap(anywhere);
    }
    // Long enough for the cards to be laid out but too short for the duplicates to turn, which the
    // longer wait after it allows for.
    game.Wait(kLaidOut);
    reveal.laidOut = TextsIn("ChestSummary/Content/Cards");
    game.Wait(kTurned);
    reveal.turned = TextsIn("ChestSummary/Content/Cards");
    game.Tap(anywhere);
    WaitUntilGone("ChestReveal");
    return reveal;
}

void InventoryTest::ExpectDuplicatesTurnedAndPaid(const Reveal& reveal, int coinsBefore, int gemsBefore) {
    constexpr double kFlyOuts = 6;
    using testing::ElementsAreArray;
    // Joins a flat list of names and values into cards: "Coins", "50", "Gems", "5" becomes "Coins
    // 50" and "Gems 5".
    const auto pairs = [](const std::vector<std::string>& texts) {
        std::vector<std::string> cards;
        for (std::size_t i = 0; i + 1 < texts.size(); i += 2)
            cards.push_back(texts[i] + " " + texts[i + 1]);
        return cards;
    };
    const auto isMoney = [](const std::string& card) {
        return card.starts_with("Coins ") || card.starts_with("Gems ");
    };
    std::vector<int> countdown;
    // The badge counts the cards still to come, so three dealt cards give 2, 1, 0.
    for (auto left = static_cast<int>(reveal.dealt.size()); left-- > 0;)
        countdown.push_back(left);
    EXPECT_EQ(reveal.cardsLeft, countdown);
    EXPECT_THAT(pairs(reveal.laidOut), ElementsAreArray(reveal.dealt));
    EXPECT_FALSE(std::ranges::all_of(reveal.dealt, isMoney)) << "every chest holds faces";

    const std::vector<std::string> turned = pairs(reveal.turned);
    EXPECT_EQ(turned.size(), reveal.dealt.size());
    EXPECT_TRUE(std::ranges::all_of(turned, isMoney)) << testing::PrintToString(turned);
    // Sums the cards by name, as several may turn into the same currency. A currency that no card
    // shows counts as 0, so its balance must not have moved.
    Counts gained;
    for (std::size_t i = 0; i + 1 < reveal.turned.size(); i += 2)
        gained[reveal.turned[i]] += std::stoi(reveal.turned[i + 1]);
    EXPECT_EQ(gained["Coins"], Count(kCoin) - coinsBefore);
    EXPECT_EQ(gained["Gems"], Count(kGem) - gemsBefore);

    // Once the currencies have flown there, the top bar shows the same.
    game.Wait(kFlyOuts);
    EXPECT_THAT(TextsIn("TopBar"),
                testing::IsSupersetOf({std::to_string(Count(kCoin)), std::to_string(Count(kGem))}));
}

// Returns only when the ad card has gone, so the caller can go on tapping what lay beneath it.
void InventoryTest::WatchAd() {
    Tap("AdCard/Earned/Continue");
    WaitUntilGone("AdCard");
}

}  // namespace Zuvo::Dadova
