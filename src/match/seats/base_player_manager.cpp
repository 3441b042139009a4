/*
 * Keeps the seats and finishing order of a match and turns the running match into a record that
 * can be resumed. BuildGamePlayData gathers the seats' state together with that of the dice, turn
 * and rule objects, and BuildOnlineGamePlayData adds the bot flags. Pawns are stored as numbers,
 * which GetPawnNumber and FindPawn translate in either direction. _isMatchRunning guards the
 * saving: until OnMatchStarted, and again after Halt, no record is built and no rolls are stored.
 */
#include "match/seats/base_player_manager.h"
#include "match/seat_colors.h"

#include "core/json/json.h"
#include "core/records/game_play_data.h"
#include "core/sprite_so.h"
#include "core/wallet/data_manager.h"
#include "engine/core/log.h"
#include "match/board/board_layout.h"
#include "match/bots/bot.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_motion.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/results/game_over_handler.h"
#include "match/rules/rule_manager.h"
#include "match/seats/base_player.h"
#include "match/turns/turn_manager.h"

namespace Zuvo::Dadova {
namespace {

// Must keep board order, because GetTeammatePlayerId uses a colour's board index as a position in
// this list.
std::vector<ComponentId> AllColorIds() {
    std::vector<ComponentId> ids;
    for (const char* color : kColorIds)
        ids.push_back(ComponentId::Of(color));
    return ids;
}

// Looks at the pawns alone, unlike IsAlreadyWon, which also accepts a rank.
bool HasBroughtAllHome(const BasePlayer& seat) {
    return std::ranges::all_of(seat.GetOwnPawns(),
                               [](const auto& pawn) { return PositionOf(*pawn).IsHome(); });
}

// A ranked seat is written as home, so that after a team take-over its entry never holds its team-mate's
// pawns. The seats that only the end of the match ranks are written where they stand, or a device that comes
// back to the result would show the losers home.
PlayerPawnPositionData RecordPawns(const BasePlayer& seat, bool isRanked, bool isOver) {
    // While the match runs, a rank is enough to write the seat as home. Once it is over, a ranked
    // seat with one pawn still on the track keeps its real route indices.
    const bool isHome = isRanked && (!isOver || HasBroughtAllHome(seat));
    PlayerPawnPositionData entry;
    entry.playerId = seat.GetColorId().stringId;
    for (const auto& pawn : seat.GetOwnPawns()) {
        entry.pawnPosIndex.push_back(isHome ? kAlwaysHomeIndex : RouteIndexOf(*pawn));
        entry.pawnHomeBonusAdded.push_back(isHome || pawn->AsPawn().isHomeBonusAdded);
    }
    return entry;
}

}  // namespace

BasePlayerManager::BasePlayerManager() : playerIdList(AllColorIds()) {}

// Skips emptied entries, so positions here can differ from those in playerList: with the second of
// four seats gone, the third is at index 1. The pointers are borrowed from the list's references.
std::vector<BasePlayer*> BasePlayerManager::GetSeats() const {
    std::vector<BasePlayer*> seats;
    for (const auto& seat : playerList) {
        if (seat)
            seats.push_back(&*seat);
    }
    return seats;
}

// Loaded on the first call and then shared by every seat list for the rest of the program.
const SpriteSO& BasePlayerManager::GetSpriteSO() const {
    static const SpriteSO sprites = SpriteSO::Load();
    return sprites;
}

IPlayer* BasePlayerManager::GetActivePlayer() const {
    return _activePlayer.Get();
}

void BasePlayerManager::SetActivePlayer(IPlayer* player) {
    _activePlayer = player;
}

void BasePlayerManager::Init(PlayMode) {
    throw std::logic_error("This seat list cannot set up an online match");
}

void BasePlayerManager::Init(const std::vector<std::string>&, const std::vector<std::string>&) {
    throw std::logic_error("This seat list cannot set up a pass-and-play match");
}

std::optional<std::string> BasePlayerManager::GetPlayerNameById(const std::string& colorId) const {
    const BasePlayer* seat = GetPlayerById(colorId);
    return seat ? std::optional(seat->GetName()) : std::nullopt;
}

// Exactly one unfinished seat must be left; when all have finished this is false.
bool BasePlayerManager::IsLastPlayerRemaining() const {
    return std::ranges::count(GetSeats(), false, &BasePlayer::IsAlreadyWon) == 1;
}

bool BasePlayerManager::IsAnyTeamWinGame() {
    const std::vector<BasePlayer*> seats = GetSeats();
    // With four seats this pairs 0 with 2 and 1 with 3; with fewer than three there is no pair to
    // test.
    for (int i = 0; i + 2 < std::ssize(seats); ++i) {
        if (!seats[i]->IsAlreadyWon() || !seats[i + 2]->IsAlreadyWon())
            continue;
        // The later seat is inserted first, so the earlier one ends up in front. With Red and
        // Yellow at 0 and 2, a ranking of Green, Red, Yellow becomes Red, Yellow, Green. Erasing
        // before inserting avoids duplicates, so repeated calls leave the same order.
        for (const BasePlayer* winner : {seats[i + 2], seats[i]}) {
            std::erase(winningRank, winner->GetColorId().stringId);
            winningRank.insert(winningRank.begin(), winner->GetColorId().stringId);
        }
        return true;
    }
    return false;
}

BasePlayer* BasePlayerManager::GetPlayerById(const std::string& colorId) const {
    for (const auto& seat : playerList) {
        if (seat && seat->GetColorId().stringId == colorId)
            return &*seat;
    }
    Log::Error("No Player Found With : " + colorId + " Id ");
    return nullptr;
}

// Ranks count from zero, so the first to finish has rank 0.
int BasePlayerManager::GetPlayerRank(const std::string& colorId) const {
    const auto found = std::ranges::find(winningRank, colorId);
    return found == winningRank.end() ? -1 : static_cast<int>(found - winningRank.begin());
}

// Team-mates sit two places apart in board order, wrapping round: Blue is 3, and (3 + 2) % 4 gives
// 1, Green.
const ComponentId& BasePlayerManager::GetTeammatePlayerId(const ComponentId& playerId) const {
    return playerIdList[(ColorIndex(playerId.stringId) + 2) % kColorCount];
}

// Number 6 splits into colour 1 and pawn 2, which is the third of Green's own pawns. Null comes
// back for -1, for 16 and above, and for a colour whose seat is not in the list.
IPawn* BasePlayerManager::FindPawn(int number) const {
    const std::optional<NumberedPawn> named = DecodePawnNumber(number);
    for (const BasePlayer* seat : GetSeats()) {
        if (named && ColorIndex(seat->GetColorId().stringId) == named->colorIndex)
            return seat->GetOwnPawns()[named->pawn].Get();
    }
    return nullptr;
}

// Searches each seat's own pawns, so a pawn played by a team-mate keeps its own colour's number:
// Yellow's last pawn is 2 * 4 + 3 = 11, whoever moves it.
int BasePlayerManager::GetPawnNumber(const IPawn* pawn) const {
    if (!pawn)
        return -1;
    for (const BasePlayer* seat : GetSeats()) {
        const PawnArray& pawns = seat->GetOwnPawns();
        const auto found =
            std::ranges::find_if(pawns, [&](const Ref<IPawn>& own) { return own.Get() == pawn; });
        if (found != pawns.end())
            return PawnNumber(ColorIndex(seat->GetColorId().stringId),
                              static_cast<int>(found - pawns.begin()));
    }
    return -1;
}

void BasePlayerManager::SaveCurrentRolls(int usedRoll) {
    if (_isMatchRunning)
        Wallet().SetCurrentRolls(Utility::SerializeObject(InScene<DiceRoller>().GetUnspentRolls(usedRoll)));
}

// Stored text that cannot be read as a list of rolls counts as having none, so the caller gets no
// exception from bad JSON.
std::optional<std::vector<int>> BasePlayerManager::GetCurrentRolls() const {
    try {
        return Utility::DeserializeObject<std::optional<std::vector<int>>>(Wallet().GetCurrentRolls());
    } catch (const Json::Error&) {
        return std::nullopt;
    }
}

std::optional<GamePlayData> BasePlayerManager::LoadOnlineRecord() {
    return std::nullopt;
}

void BasePlayerManager::Halt() {
    // Cleared before anything is stopped, so that a save set off by the stopping finds the match
    // no longer running and writes nothing.
    _isMatchRunning = false;
    InScene<IPawnMotion>().StopAllMovement();
    InScene<Bot>().StopOwnerShipCO();
    for (BasePlayer* seat : GetSeats())
        seat->Halt();
}

// PlayerIds, playerPawnPositionDataList, DoRollAgain and lastMovedPawns get one entry per seat in
// GetSeats order, so one index reads them all; RestoreFlags relies on this. barredPawns is a flat
// list of pawn numbers instead, with no place per seat.
std::optional<GamePlayData> BasePlayerManager::BuildGamePlayData(int usedRoll) const {
    if (!_isMatchRunning)
        return std::nullopt;
    GamePlayData record;
    record.gameData = MatchSettings();
    record.isGameOver = InScene<GameOverHandler>().IsGameOver;
    for (const BasePlayer* seat : GetSeats()) {
        const std::string& color = seat->GetColorId().stringId;
        record.PlayerIds.push_back(color);
        record.playerPawnPositionDataList.push_back(
            RecordPawns(*seat, GetPlayerRank(color) >= 0, record.isGameOver));
    }
    const auto& diceRoller = InScene<DiceRoller>();
    // Brings the index into the range of the seats written: 6 with four seats is stored as 2. The
    // lower bound of 1 avoids dividing by zero when no seat is left.
    record.currentPlayerTurnIndex =
        InScene<TurnManager>().selectedPlayerIndex % std::max<int>(1, record.PlayerIds.size());
    record.rollStreak = InScene<RuleManager>().GetDoubletStreak();
    record.currentRolls = diceRoller.GetUnspentRolls(usedRoll);
    record.totalRolls = diceRoller.totalRollList;
    record.isRolled = diceRoller.isRolled;
    record.winningRankList = winningRank;
    const auto& rules = InScene<RuleManager>();
    record.isDoubletStreakAdded = rules.isDoubletStreakAdded;
    for (const BasePlayer* seat : GetSeats()) {
        record.DoRollAgain.push_back(seat->GetDoRollAgain());
        record.lastMovedPawns.push_back(GetPawnNumber(seat->GetRecentlyMovedPawn()));
        for (const auto& pawn : seat->GetOwnPawns()) {
            if (pawn->GetPawnMovementHandler().IsBarred())
                record.barredPawns.push_back(GetPawnNumber(&*pawn));
        }
    }
    return record;
}

std::optional<GamePlayData> BasePlayerManager::BuildOnlineGamePlayData(int usedRoll) const {
    std::optional<GamePlayData> record = BuildGamePlayData(usedRoll);
    if (!record)
        return record;
    for (const BasePlayer* seat : GetSeats()) {
        record->canControllByBot.push_back(seat->GetCanControllByBot());
        // A ranked seat is written with its bot switched off, whatever its live flag says; the
        // seat itself is not changed.
        record->deactiveBot.push_back(seat->GetDeactiveBot() ||
                                      GetPlayerRank(seat->GetColorId().stringId) >= 0);
    }
    return record;
}

// Appends the remaining colours in turn order behind those already ranked. A second call adds
// nothing, since every seat then has a rank.
void BasePlayerManager::RankUnfinishedSeats() {
    for (const BasePlayer* seat : GetSeats()) {
        if (GetPlayerRank(seat->GetColorId().stringId) < 0)
            winningRank.push_back(seat->GetColorId().stringId);
    }
}

}  // namespace Zuvo::Dadova
