#include <malloc.h>

#include "rooms/hostile_client.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime has it, though GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace rooms::test {
namespace {

// What this process holds on its heap, the server's side of every connection included.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped apart from the arenas.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// A client that never waits for an answer before it sends the next request.
class Pipeliner {
public:
    Pipeliner(Rig& rig, const std::string& name)
        : _client(rig, Masked(kFinal | kBinary, Encode(request::Hello{.secret = SecretOf(name)})),
                  kAttackerAddress) {
        EXPECT_TRUE(Decode(_client.Next()));
    }

    struct Tally {
        int joined = 0;
        int refused = 0;
    };

    // Sends the requests over and over in long writes, and takes the one answer that each gets.
    Tally Send(const std::vector<Request>& requests, int times = 1) {
        Tally tally;
        std::string round;
        for (const Request& request : requests)
            round += Masked(kFinal | kBinary, Encode(request));
        constexpr int kRoundsPerWrite = 256;
        for (int sent = 0; sent < times; sent += kRoundsPerWrite) {
            const int rounds = std::min(kRoundsPerWrite, times - sent);
            std::string bytes;
            for (int at = 0; at < rounds; ++at)
                bytes += round;
            _client.Write(bytes);
            for (std::size_t answer = 0; answer < rounds * requests.size(); ++answer) {
                const std::optional<Notice> notice = Decode(_client.Next());
                EXPECT_TRUE(notice);
                if (!notice)
                    return tally;
                tally.joined += std::holds_alternative<notice::Joined>(*notice);
                tally.refused += std::holds_alternative<notice::Refused>(*notice);
            }
        }
        return tally;
    }

private:
    HandMadeClient _client;
};

// A room that keeps an away player's seat for a long time has a deadline; no request may add to what the
// server keeps for it, however often it is sent. Each rejoin sends the whole room, so a device has only so
// many a minute.
TEST_F(HostileClient, RequestsWithoutPauseLeaveTheServersMemoryWhereItWas) {
    constexpr int kRounds = 100'000;
    const RoomOptions slow{
        .settings = {.playerTtlMs = 10 * 60'000, .emptyRoomTtlMs = limits::kEmptyRoomTtlMs}};
    const struct {
        const char* what;
        std::vector<Request> requests;
        int rejoined;
    } cases[] = {
        {"settings changed", {request::ChangeSettings{{.isVisible = false}}}, 0},
        {"a leave and a rejoin of one's own seat",
         {request::LeaveRoom{.becomeInactive = true}, request::JoinRoom{"slow1", true}},
         limits::kPerSecret.rejoinsAMinute},
    };
    std::vector<User*> honest = rig.Gather("table", {}, {"ann", "bob"});
    for (int serial = 0; const auto& [what, requests, rejoined] : cases) {
        SCOPED_TRACE(what);
        const std::string room = "slow" + std::to_string(serial++);
        User& eve = Connect("eve" + room);
        eve.client.CreateRoom(room, slow);
        ASSERT_EQ(Next(eve), "joined");
        User& away = Connect("away" + room);
        away.client.JoinRoom(room);
        ASSERT_EQ(Next(away), "joined");
        away.client.LeaveRoom(true);
        ASSERT_EQ(Next(away), "left");
        {
            Pipeliner mallory(rig, "mallory" + room);
            mallory.Send({request::JoinRoom{room}});
            // The room's creator writes down what it hears, and that is no part of the server.
            eve.Heard();
            const std::size_t before = HeapInUse();
            // A minute of it, on the server's clock.
            Pipeliner::Tally tally;
            for (int part = 0; part < 60; ++part) {
                const Pipeliner::Tally more = mallory.Send(requests, kRounds / 60);
                tally.joined += more.joined;
                tally.refused += more.refused;
                rig.now += 1000;
                rig.Settle();
                eve.Heard();
            }
            EXPECT_EQ(tally.joined, rejoined);
            EXPECT_GT(tally.refused, 0) << "a flood goes past its share of the room or its quota";
            const std::size_t after = HeapInUse();
            RecordProperty(std::string("grew_bytes_") + std::to_string(serial),
                           std::to_string(after - before));
            EXPECT_LT(after, before + 1024 * 1024) << "grew by " << after - before << " bytes";
        }
        eve.client.Disconnect();
        rig.Settle();
    }
    honest[1]->client.RaiseEvent(7, 1, Receivers::Others);
    EXPECT_EQ(Next(*honest[0]), "2 raised 7 1");
}

}  // namespace
}  // namespace rooms::test
