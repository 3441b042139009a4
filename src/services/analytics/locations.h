#pragma once

#include <boost/describe/enum.hpp>

// The member names of both are sent as they are spelt.
namespace Zuvo::Dadova::Analytics {

// Where a currency came from or went to.
enum class ResourceLocation {
    None = 0,
    Ad_Pass = 2,
    Game,
    Level_Complete,
    Chest,
    Unlock_Dise,
    Unlock_Token,
    Collection_System,
    Undo,
    HotPlate,
    LeaderBoard,
};
BOOST_DESCRIBE_ENUM(ResourceLocation, None, Ad_Pass, Game, Level_Complete, Chest, Unlock_Dise, Unlock_Token,
                    Collection_System, Undo, HotPlate, LeaderBoard)

enum class GemSpendLocation {
    None,
    ChestOpen,
    UndoPurchase,
    EmojiPurchase,
    HotPlateSkipJoker,
    HotPlateEnteryFee
};
BOOST_DESCRIBE_ENUM(GemSpendLocation, None, ChestOpen, UndoPurchase, EmojiPurchase, HotPlateSkipJoker,
                    HotPlateEnteryFee)

}  // namespace Zuvo::Dadova::Analytics
