#include <gmock/gmock.h>

#include "rooms/hand_made_client.h"
#include "rooms/protocol/limits.h"
#include "server/admission.h"

namespace rooms::test {
namespace {

std::string Framed(const Request& request) {
    return Masked(kFinal | kBinary, Encode(request));
}

// A loopback address of its own for each of many machines.
std::string AddressOf(int machine) {
    return "127.0.1." + std::to_string(machine + 1);
}

// Many addresses that each stay within their own bound cannot together hold more unfinished frames than
// the server's total; past it, the connections that want more are closed and an honest room plays on.
TEST(Budget, HalfFramesFromManyAddressesHoldNoMoreThanTheServersTotal) {
    constexpr std::size_t kTotal = 8 * limits::kRequestBytes;
    Rig rig(Wire::WebSocket, {.unfinished = {.total = kTotal, .floor = limits::kUnfinishedFloor}});
    const std::string unfinished =
        Masked(kFinal | kBinary, std::string(limits::kRequestBytes - 1, 'x'), limits::kRequestBytes);
    std::deque<HandMadeClient> eves;
    std::vector<std::string> addresses;
    int held = 0, closed = 0;
    for (int machine = 0; machine < 24; ++machine) {
        addresses.push_back(AddressOf(machine));
        HandMadeClient& eve =
            eves.emplace_back(rig, Framed(request::Hello{.secret = SecretOf("eve" + addresses.back())}),
                              addresses.back().c_str());
        ASSERT_TRUE(Decode(eve.Next()));
        eve.Write(Masked(kFinal | kPing, "") + unfinished);
        const std::optional<Heard> pong = eve.Next();
        ASSERT_TRUE(pong);
        if (!eve.HasHeardAnything()) {
            ++held;
            continue;
        }
        const std::optional<Heard> goodbye = eve.Next();
        ASSERT_TRUE(goodbye);
        EXPECT_EQ(CloseCode(*goodbye), 1013);
        ++closed;
    }
    EXPECT_LE(held * limits::kRequestBytes, kTotal);
    EXPECT_GE(held, 4);
    EXPECT_EQ(held + closed, 24);

    // A small frame split over two writes, as a slow link delivers it, is within the floor.
    const auto honest = rig.Gather("table", {}, {"ann", "bob"});
    HandMadeClient cat(rig, Framed(request::Hello{.secret = SecretOf("cat")}));
    ASSERT_TRUE(Decode(cat.Next()));
    const std::string join = Framed(request::JoinRoom{"table"});
    cat.Write(join.substr(0, 3));
    rig.Step();
    cat.Write(join.substr(3));
    for (std::optional<Notice> notice; !notice || !std::holds_alternative<notice::Joined>(*notice);)
        ASSERT_TRUE(notice = Decode(cat.Next())) << "the split join got in";
    const std::string large(limits::kRequestBytes / 2, 'a');
    honest[0]->client.RaiseEvent(7, large, Receivers::Others);
    rig.Settle();
    EXPECT_THAT(honest[1]->Heard(), testing::Contains("1 raised 7 " + large));
}

// Connections whose readers never read keep only their floor each once all queues together are past the
// total, so that a crowd of them cannot fill the memory, while a reader a little behind is never refused.
TEST(Budget, SendQueuesPastTheServersTotalKeepOnlyTheirFloor) {
    constexpr std::size_t kFloor = 64 * 1024;
    server::Admission admission({}, {}, {.total = 4 * kFloor, .floor = kFloor});
    std::deque<server::Pass> deaf;
    for (int machine = 0; machine < 4; ++machine) {
        deaf.push_back(*admission.Admit(AddressOf(machine)));
        ASSERT_TRUE(deaf.back().HoldQueued(kFloor));
    }
    server::Pass late = *admission.Admit(AddressOf(4));
    EXPECT_TRUE(late.HoldQueued(kFloor)) << "within its floor past the total";
    EXPECT_FALSE(late.HoldQueued(kFloor + 1));
    EXPECT_FALSE(deaf[0].HoldQueued(limits::kSendQueueBytes)) << "what one alone would be allowed";
    // A queue that empties gives its part back to the others.
    deaf[1].HoldQueued(0);
    deaf[2].HoldQueued(0);
    EXPECT_TRUE(deaf[0].HoldQueued(kFloor + kFloor / 2));
    deaf.pop_front();
    EXPECT_TRUE(late.HoldQueued(2 * kFloor));
}

}  // namespace
}  // namespace rooms::test
