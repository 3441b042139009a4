#include "match/lookup.h"

#include "core/records/game_play_data.h"
#include "core/wallet/data_manager.h"
#include "match/seats/base_player_manager.h"
#include "match/turns/game_manager.h"

namespace Zuvo::Dadova {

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
    const auto& saved = Wallet().gamePlayData;
    return saved ? &*saved : nullptr;
}

void ForgetResumedMatch() {
    Wallet().gamePlayData.reset();
}

}  // namespace Zuvo::Dadova
