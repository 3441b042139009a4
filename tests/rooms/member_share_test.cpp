#include <gmock/gmock.h>

#include "rooms/hand_made_client.h"
#include "rooms/protocol/limits.h"

namespace rooms::test {
namespace {

using testing::Contains;

std::string Framed(const Request& request) {
    return Masked(kFinal | kBinary, Encode(request));
}

// A member who floods its room with the largest events that it may send, as fast as it can, is refused
// past its share, and a player on a slow link beside it keeps the seat and hears the room go on.
TEST(MemberShare, AFlooderIsRefusedWhileASlowReaderBesideItKeepsItsSeat) {
    Rig rig(Wire::WebSocket);
    const auto members = rig.Gather("room", {.settings = {.maxPlayers = 4}}, {"ann", "bob", "eve"});
    User& ann = *members[0];
    User& eve = *members[2];
    // About 100 KB a second: a kilobyte each 10 ms.
    HandMadeClient slow(rig, "", "127.0.0.1", 4096);
    slow.Write(Framed(request::Hello{.secret = SecretOf("sam")}) + Framed(request::JoinRoom{"room"}));
    for (std::optional<Notice> notice; !notice || !std::holds_alternative<notice::Joined>(*notice);)
        ASSERT_TRUE(notice = Decode(slow.Next()).value_or(notice::Left{})) << "the slow reader got in";
    rig.Settle();
    ann.Heard();
    eve.Heard();

    const std::string large(30'000, 'x');
    int refused = 0, slowLeft = 0;
    for (int step = 0; step < 500; ++step) {
        for (int sent = 0; sent < 4; ++sent)
            eve.client.RaiseEvent(1, large, Receivers::Others);
        rig.now += 10;
        rig.Step();
        ASSERT_TRUE(slow.Drain(1000)) << "the slow reader lost its connection at " << step * 10 << " ms";
        for (const std::string& heard : eve.Heard())
            refused += heard == "refused 6";
        for (const std::string& heard : ann.Heard())
            slowLeft += heard.starts_with("4 ");
    }
    EXPECT_GT(refused, 1000);
    EXPECT_EQ(slowLeft, 0) << "the slow reader kept its seat";
    ann.client.RaiseEvent(2, "still here", Receivers::Others);
    rig.Settle();
    EXPECT_THAT(members[1]->Heard(), Contains("1 raised 2 still here"));
    EXPECT_TRUE(eve.client.IsInRoom()) << "a flooder is refused, not cut off";
}

// Writes and creations past the share come back to the writer as the room has them, so every copy agrees.
TEST(MemberShare, WhatTheShareRefusesIsTakenBackOnTheWriter) {
    Rig rig(Wire::Memory);
    const auto members = rig.Gather("room", {}, {"ann", "bob"});
    Client& ann = members[0]->client;
    Client& bob = members[1]->client;
    for (int write = 0; write < 2 * limits::kMemberShare.mostMessages; ++write) {
        ann.SetRoomProperties({{"count", write}});
        ann.SetPlayerProperties({{"count", write}});
        ann.CreateObject("Seat");
    }
    rig.Settle();
    ASSERT_NE(bob.GetRoomProperty("count"), Value(2 * limits::kMemberShare.mostMessages - 1));
    EXPECT_EQ(ann.GetRoomProperty("count"), bob.GetRoomProperty("count"));
    EXPECT_EQ(ann.GetRoom()->FindPlayer(1)->properties, bob.GetRoom()->FindPlayer(1)->properties);
    EXPECT_EQ(ann.GetRoom()->objects.size(), bob.GetRoom()->objects.size());
}

}  // namespace
}  // namespace rooms::test
