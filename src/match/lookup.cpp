#include "match/lookup.h"

#include "core/records/game_play_data.h"
#include "match/seats/base_player_manager.h"
#include "match/turns/game_manager.h"

namespace Zuvo::Dadova {
namespace {

// Kept between the scene that loads a saved match and the match scene that restores it.
AppLocal<std::optional<GamePlayData>> resumedMatch;

}  // namespace

BasePlayerManager& SeatList() {
    return InScene<BasePlayerManager>();
}

IPlayer& ActiveSeat() {
    return *Ref<IPlayer>(SeatList().GetActivePlayer());
}

const GameData& MatchSettings() {
    return InHome<GameManager>().gameData;
}

const GamePlayData* ResumedMatch() {
    return *resumedMatch ? &**resumedMatch : nullptr;
}

void ResumeMatch(GamePlayData record) {
    *resumedMatch = std::move(record);
}

void ForgetResumedMatch() {
    resumedMatch->reset();
}

}  // namespace Zuvo::Dadova
