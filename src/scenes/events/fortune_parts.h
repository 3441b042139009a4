#pragma once

#include "events/fortune/fortune_room_game_play_view.h"

// The pieces that the fortune room's screens are put together from.
namespace Zuvo::Dadova {

// The item ids of the datasets.
constexpr const char* kCoinItem = "HPCoin";
constexpr const char* kGemItem = "HPGems";
constexpr const char* kCoinPouchItem = "HPCoinPouch";
constexpr const char* kGemPouchItem = "HPGemPouch";
constexpr const char* kJokerItem = "Joker";

constexpr Vec2 kCardSize{288, 384};
constexpr Vec2 kChipSize{206, 104};
constexpr float kRoundBarHeight = 164;

// Fills its slot.
FortuneRoom::HotCard& AddHotCard(Node& slot);
FortuneRoom::HotReward& AddChip(Node& parent);
// The larger chip of the payout, with the picture over the figure.
FortuneRoom::HotReward& AddPrizeChip(Node& parent);
FortuneRoom::HotProgressBar& AddRoundBar(Node& parent);
FortuneRoom::FortuneRoomGamePlayView& AddFortuneRun(Node& room);

}  // namespace Zuvo::Dadova
