#pragma once

#include <gmock/gmock.h>

#include "rooms/hand_made_client.h"
#include "rooms/protocol/limits.h"

namespace rooms::test {

// Loopback has many addresses: the attacker connects from its own, the honest players from 127.0.0.1.
inline constexpr const char* kAttackerAddress = "127.0.0.2";
inline const RoomOptions kLingering{.settings = {.emptyRoomTtlMs = limits::kEmptyRoomTtlMs}};

class HostileClient : public testing::Test {
protected:
    User& Connect(const std::string& name, const char* from = kAttackerAddress) {
        User& user = rig.Add(name, rig.CreateLinkFrom(from));
        user.client.Connect();
        EXPECT_EQ(Next(user), "connected");
        return user;
    }

    // The first thing that the user hears next.
    std::string Next(User& user) {
        rig.Until([&] { return !user.log.empty(); });
        std::string heard = user.log.front();
        user.log.erase(user.log.begin());
        return heard;
    }

    // Makes rooms that outlive their maker until it is refused, and tells how many it made.
    int MakeRooms(User& user, const std::string& firstName = "") {
        for (int made = 0;; ++made) {
            const std::string name = firstName.empty() ? "" : std::to_string(std::stoi(firstName) + made);
            user.client.CreateRoom(name, kLingering);
            if (const std::string heard = Next(user); heard != "joined") {
                EXPECT_EQ(heard, "create failed 6");
                return made;
            }
            user.client.LeaveRoom(false);
            EXPECT_EQ(Next(user), "left");
        }
    }

    Rig rig{Wire::WebSocket};
};

}  // namespace rooms::test
