#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

namespace Zuvo::Dadova {

// The rule variant. The numbers of both enums are stored and sent to other devices.
enum class GameMode { None = 0, Classic = 1, Spanish = 2 };
BOOST_DESCRIBE_ENUM(GameMode, None, Classic, Spanish)

enum class PlayMode { None = 0, TwoPlayer = 1, ThreePlayer = 2, FourPlayer = 3, Team = 4 };
BOOST_DESCRIBE_ENUM(PlayMode, None, TwoPlayer, ThreePlayer, FourPlayer, Team)

constexpr int SeatCount(PlayMode playMode) {
    return playMode == PlayMode::TwoPlayer ? 2 : playMode == PlayMode::ThreePlayer ? 3 : 4;
}

// The settings of one match.
struct GameData {
    GameMode gameMode = GameMode::None;
    PlayMode playMode = PlayMode::None;
    int entryFee = 0;
    bool isFriendlyMatch = false;

    // The kind of match, as analytics names it.
    std::string GetRoomName() const {
        if (isFriendlyMatch)
            return "PlayWithFriends";
        if (playMode == PlayMode::Team)
            return "TeamUP";
        return entryFee != 0 ? "2And4" : "Offline";
    }

    bool operator==(const GameData&) const = default;
};
BOOST_DESCRIBE_STRUCT(GameData, (), (gameMode, playMode, entryFee, isFriendlyMatch))

// Who plays a pass-and-play match, in seat order; the first seat sits at the bottom of the screen.
struct SelectionData {
    std::vector<std::string> colorIds;
    std::vector<std::string> userNames;
};

}  // namespace Zuvo::Dadova
