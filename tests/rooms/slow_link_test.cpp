#include <gmock/gmock.h>

#include "rooms/hand_made_client.h"
#include "rooms/protocol/limits.h"

namespace rooms::test {
namespace {

std::string Framed(const Request& request) {
    return Masked(kFinal | kBinary, Encode(request));
}

// A player on a slow link whose socket is full, and who still says every second that it is there.
struct SlowPlayer {
    SlowPlayer(Rig& rig, const std::string& room) : client(rig, "", "127.0.0.1", 4096) {
        client.Write(Framed(request::Hello{.secret = SecretOf("sam")}) + Framed(request::JoinRoom{room}));
        for (std::optional<Notice> notice; !notice || !std::holds_alternative<notice::Joined>(*notice);)
            EXPECT_TRUE(notice = Decode(client.Next()).value_or(notice::Left{})) << "the slow player got in";
        client.ShrinkServerEnd(4096);
    }

    HandMadeClient client;
};

// A client whose link is full is still heard: its socket coalesces small writes as most do, so its pings
// reach the server only as the server acknowledges what it read, and it keeps its seat through a long
// stall and hears everything once it reads again; a client that never reads is still cut off once what
// waits for it passes the queue's bound.
TEST(SlowLink, AClientWhoseLinkIsFullIsStillHeard) {
    struct Case {
        const char* name;
        int senders;
        bool isKept;
    };
    // 20 s of events of 1.5 KB, ten a second from each sender: 300 KB or 900 KB for the slow player.
    for (const Case& test :
         {Case{"a stall within the queue", 1, true}, Case{"a stall past the queue", 3, false}}) {
        SCOPED_TRACE(test.name);
        Rig rig(Wire::WebSocket);
        auto members = rig.Gather("room", {.settings = {.maxPlayers = 4}}, {"ann", "bob", "cat"});
        User& ann = *members[0];
        members.resize(test.senders);
        SlowPlayer slow(rig, "room");
        rig.Settle();
        ann.Heard();

        const std::string event(1500, 'x');
        int left = 0;
        std::string whenLeft;
        for (int tick = 0; tick < 200; ++tick) {
            for (User* sender : members)
                sender->client.RaiseEvent(1, event, Receivers::Others);
            if (tick % 10 == 0 && !slow.client.TryWrite(Framed(request::Ping{.sentAt = rig.now}))) {
                ASSERT_FALSE(test.isKept)
                    << "the slow player's connection was closed at " << tick * 100 << " ms";
            }
            rig.Advance(100);
            for (const std::string& heard : ann.Heard()) {
                if (heard.starts_with("4 ") && ++left == 1)
                    whenLeft = heard + " at " + std::to_string(tick * 100) + " ms";
            }
        }
        if (!test.isKept) {
            EXPECT_EQ(left, 1) << "the server cut off the client that read nothing";
            while (slow.client.Next()) {
            }
            continue;
        }
        EXPECT_EQ(left, 0) << "the slow player kept its seat, but was " << whenLeft;
        // Reading again, it hears the room's last event and the answers to its pings.
        int pongs = 0;
        bool heardLast = false;
        rig.Until([&] {
            while (slow.client.HasHeardAnything()) {
                const std::optional<Notice> notice = Decode(slow.client.Next());
                if (!notice)
                    return true;
                pongs += std::holds_alternative<notice::Pong>(*notice);
                heardLast = std::holds_alternative<notice::EventRaised>(*notice);
            }
            return pongs == 20 && heardLast;
        });
        EXPECT_EQ(pongs, 20);
        EXPECT_TRUE(heardLast);
    }
}

}  // namespace
}  // namespace rooms::test
