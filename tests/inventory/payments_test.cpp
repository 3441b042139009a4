

#include "app/app.h"
#include "engine/core/runtime.h"
#include "engine/input/input_dispatcher.h"
#include "inventory/inventory_test.h"

namespace Zuvo::Dadova {

namespace {

using namespace testing;

// Something that takes a price, or uses up a chance, and gives goods.
struct Deal {
    const char* name;
    // From Home up to the deciding tap.
    std::vector<const char*> way;
    const char* tap;
    // The stored records that hold the price and the goods.
    const char* priceKey;
    const char* goodsKey;
};

const Deal kDeals[] = {
    {"Avatar", {"Header/Profile", "AvatarTab", "AvatarCat"}, "Buy", "walletCurrencies", "walletAvatars"},
    {"Frame", {"Header/Profile", "FrameTab", "FrameFrost"}, "Buy", "walletCurrencies", "walletFrames"},
    {"Board", {"Tabs/Collection", "BoardsTab", "BoardForest"}, "Buy", "walletCurrencies", "walletBoards"},
    {"Emote",
     {"Tabs/Collection", "EmotesTab", "EmoteCool"},
     "Bubble/Buy",
     "walletCurrencies",
     "walletEmotes"},
    {"DiceReward", {"Tabs/Collection", "DiceRuby"}, "Collect", "currentDiceCardData", "walletCurrencies"},
    {"Level", {}, "LevelPopup/Stage/Panel/Claim", "xpData", "walletCurrencies"},
    {"ChestClaim", {"Tabs/Chest"}, "Ready/Open", "ActiveChestData", "walletCurrencies"},
    {"ChestSpeedUp", {"Tabs/Chest", "Opener/Place"}, "OpenNow", "walletCurrencies", "ActiveChestData"},
    {"SlotChest", {"Tabs/Chest", "Slots/Slot0"}, "OpenNow", "SlotData", "walletCurrencies"},
};

// Each deal on the first visit to Home and on the visit after a match.
class PaymentTest : public InventoryTest, public WithParamInterface<std::tuple<Deal, bool>> {
public:
    static const Deal& GetDeal() { return std::get<0>(GetParam()); }

    // What a launch after a kill would find.
    std::optional<platform::PreferenceValue> Committed(const char* key) {
        const platform::PreferenceValues values = game.GetDevice().storage.Load();
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }

    Vec2 GoToTheTap() {
        const std::string name = GetDeal().name;
        SeedEveryFace();
        SeedSlots({ChestType::Common});
        // Enough to pay twice.
        SeedWallet("walletCurrencies", {{kCoin, 9000}, {kGem, 500}});
        const std::string day = name == "ChestClaim" ? "02/01" : "03/02";
        game.Set("ActiveChestData",
                 R"({"activeChestType":2,"chestOpenTime":")" + day + R"(/2027 00:00:00"})");
        GoHome();
        if (std::get<1>(GetParam()))
            PlayAndQuitAMatch();
        // Only now, since the level popup would have stood in the way of the match.
        if (name == "Level")
            Wallet().SetRewardValue(kXp, 900);
        for (const char* step : GetDeal().way) {
            Tap(step);
            game.Wait(0.8);
        }
        WaitUntil([&] { return IsTappable(GetDeal().tap); }, GetDeal().tap);
        return game.FindAll(GetDeal().tap).at(0).rect.GetCenter();
    }
};

TEST_P(PaymentTest, IsWholeAtEveryFrameAndADoubleTapMakesItOnce) {
    const Deal& deal = GetDeal();
    const Vec2 point = GoToTheTap();
    const auto state = [&] { return std::pair(Committed(deal.priceKey), Committed(deal.goodsKey)); };
    const auto before = state();

    // Every frame's commit is a moment at which the game could be killed.
    std::vector<decltype(state())> states{before};
    const auto watch = [&] {
        if (state() != states.back())
            states.push_back(state());
        return false;
    };
    InputDispatcher& input = game.GetApp().GetRuntime().GetInput();
    int walletWrites = 0;
    for (int taps = 0; taps < 2; ++taps) {
        const std::string wallet = StoredText("walletCurrencies");
        input.PointerDown(point);
        input.PointerUp(point);
        game.WaitUntil(watch, 0.05);
        walletWrites += wallet != StoredText("walletCurrencies");
    }
    game.WaitUntil(watch, 3);

    EXPECT_EQ(walletWrites, 1);
    // One step from the price to the goods, with no moment between or after.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_NE(states[1].first, before.first);
    EXPECT_NE(states[1].second, before.second);

    // Nor does the next launch give back the price or take back the goods.
    Restart();
    EXPECT_EQ(state(), states[1]);
}

INSTANTIATE_TEST_SUITE_P(, PaymentTest, Combine(ValuesIn(kDeals), Bool()), [](const auto& entry) {
    return std::string(std::get<0>(entry.param).name) +
           (std::get<1>(entry.param) ? "AfterAMatch" : "FirstVisit");
});

}  // namespace

}  // namespace Zuvo::Dadova
