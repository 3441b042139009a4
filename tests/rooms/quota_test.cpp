#include <gmock/gmock.h>

#include "rooms/service/quota.h"

namespace rooms::test {
namespace {

using Rate = Ledger::Rate;

// A few events fit in a key's entry and more go to the heap; either way a minute holds exactly its bound.
TEST(Ledger, CountsExactlyTheLastMinutesEventsOfEachKindAndForgetsAKeyThatHoldsNothingLive) {
    for (const int bound : {2, 30}) {
        SCOPED_TRACE(bound);
        Ledger ledger(Quota{.roomsAMinute = bound, .joinsAMinute = bound, .connections = 1});
        const std::string device = "0123456789abcdef0123456789abcdef";
        const Millis start = 1'800'000'000'000;
        for (int made = 0; made < bound; ++made) {
            ASSERT_TRUE(ledger.CanDo(device, Rate::RoomsMade, start + made));
            ledger.Did(device, Rate::RoomsMade, start + made);
        }
        EXPECT_FALSE(ledger.CanDo(device, Rate::RoomsMade, start + bound));
        EXPECT_TRUE(ledger.CanDo(device, Rate::Joins, start + bound)) << "another kind counts apart";
        ledger.Did(device, Rate::Joins, start + bound);
        EXPECT_TRUE(ledger.CanDo("0123456789abcdef0123456789abcdee", Rate::RoomsMade, start + bound));

        EXPECT_FALSE(ledger.CanDo(device, Rate::RoomsMade, start + Ledger::kMinute - 1));
        EXPECT_TRUE(ledger.CanDo(device, Rate::RoomsMade, start + Ledger::kMinute))
            << "the first is a minute old";
        ledger.Did(device, Rate::RoomsMade, start + Ledger::kMinute);
        EXPECT_FALSE(ledger.CanDo(device, Rate::RoomsMade, start + Ledger::kMinute));

        ledger.Hold(device, Ledger::Held::Connections);
        ledger.Prune(start + 3 * Ledger::kMinute);
        EXPECT_EQ(ledger.GetKeyCount(), 1u) << "it still holds a connection";
        EXPECT_TRUE(ledger.CanDo(device, Rate::RoomsMade, start + 3 * Ledger::kMinute));
        ledger.Release(device, Ledger::Held::Connections);
        EXPECT_EQ(ledger.GetKeyCount(), 0u);
    }
}

// Pruning looks only at the keys whose events have aged, so a key is forgotten when its last event is a
// minute old, and not before, however the events of its kinds and its neighbours' interleave.
TEST(Ledger, PruningForgetsAKeyWhenItsLastEventIsAMinuteOld) {
    Ledger ledger(Quota{.roomsAMinute = 2, .joinsAMinute = 2, .connections = 1});
    const Millis start = 1'800'000'000'000;
    ledger.Did("early", Rate::Joins, start);
    ledger.Did("busy", Rate::RoomsMade, start);
    ledger.Did("busy", Rate::RoomsMade, start + 10);
    ledger.Did("busy", Rate::RoomsMade, start + 20);
    ledger.Did("busy", Rate::Joins, start + 30);
    ledger.Did("holder", Rate::Joins, start + 30);
    ledger.Hold("holder", Ledger::Held::Connections);
    ledger.Prune(start + 10);
    EXPECT_EQ(ledger.GetKeyCount(), 3u);

    ledger.Prune(start + Ledger::kMinute);
    EXPECT_EQ(ledger.GetKeyCount(), 2u) << "the early key's only event is a minute old";
    EXPECT_FALSE(ledger.CanDo("busy", Rate::RoomsMade, start + Ledger::kMinute + 9));
    ledger.Prune(start + Ledger::kMinute + 29);
    EXPECT_EQ(ledger.GetKeyCount(), 2u) << "the busy key's last event is not";
    ledger.Prune(start + Ledger::kMinute + 30);
    EXPECT_EQ(ledger.GetKeyCount(), 1u) << "only what holds a connection is left";
    EXPECT_TRUE(ledger.CanDo("holder", Rate::Joins, start + Ledger::kMinute + 30));
}

}  // namespace
}  // namespace rooms::test
