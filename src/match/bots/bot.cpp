/*
 * Plays the active seat when a bot may control it. BotMove starts a short pause, after which
 * ProcessRules checks the seat, waits if it is controlled elsewhere, collects the rolls and offers
 * them to the handlers in order. A disconnect drops whatever is pending.
 */
#include "match/bots/bot.h"

#include "core/event_manager.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kThinkingTime = 2;

bool IsControlledHere(const IPlayer& player) {
    const auto view = player.GetNetworkView();
    // A player without a network view counts as controlled here.
    return !view || view->isMine;
}

}  // namespace

void Bot::OnCreate() {
    SetDifficulty(InHome<BotDifficultyHandler>().botDifficultyData);
}

void Bot::OnEnable() {
    EventManager::onDisconnect->Subscribe(Bind(*this, &Bot::StopOwnerShipCO));
}

void Bot::OnDisable() {
    EventManager::onDisconnect->Unsubscribe(Bind(*this, &Bot::StopOwnerShipCO));
}

void Bot::SetDifficulty(const BotDifficultyData& difficulty) {
    // The order is the priority: moving out comes first, then capture, safety and risk where
    // enabled, and random last.
    _baseBotMoveHandlers = {moveOutHandler};
    killHandler->probabilityForCheckForKill = difficulty.propabilityForCheckForKill;
    if (difficulty.inlcudeKillChecker)
        _baseBotMoveHandlers.push_back(killHandler);
    if (difficulty.inlcudeSafetyChecker)
        _baseBotMoveHandlers.push_back(safetyHandler);
    if (difficulty.inlcudeRiskChecker)
        _baseBotMoveHandlers.push_back(riskHandler);
    // Whatever the record says, a seat that no other handler moves must not hold the match up.
    _baseBotMoveHandlers.push_back(randomHandler);
}

void Bot::BotMove() {
    // The exchange sets the flag and gives its old value, so further requests during the pause
    // start no second task.
    if (!std::exchange(_isBotHasPendingMove, true))
        StartTask(ThinkAndProcessRules());
}

void Bot::StopOwnerShipCO() {
    _isBotHasPendingMove = false;
    StopAllTasks();
}

Task Bot::ThinkAndProcessRules() {
    co_await RealSeconds(kThinkingTime);
    ProcessRules();
}

void Bot::ProcessRules() {
    // Lowers the flag, so that the next turn's BotMove is accepted, and ends an older wait for
    // ownership.
    StopOwnerShipCO();
    IPlayer* player = SeatList().GetActivePlayer();
    if (!player || !player->GetCanControllByBot())
        return;
    if (!IsControlledHere(*player)) {
        StartTask(WaitForOwnershipTransferRoutineForProcessRules(*player));
        return;
    }
    SetRolls();
    Set(*player);
    CheckMoves();
}

Task Bot::WaitForOwnershipTransferRoutineForProcessRules(Ref<IPlayer> player) {
    while (player && !IsControlledHere(*player))
        co_await NextFrame();
    // The turn may have passed on during the wait; a decision for a seat that is no longer active
    // is dropped.
    if (player && player.Get() == SeatList().GetActivePlayer())
        ProcessRules();
}

void Bot::Set(IPlayer& player) {
    _activePlayer = player;
}

// A pending bonus is always spent before the dice.
void Bot::SetRolls() {
    _rolls = InScene<DiceRoller>().rollAmounts;
    // With a bonus and a 3 on offer, only the bonus stays; the 3 is seen again once the bonus has
    // gone from rollAmounts.
    if (std::ranges::any_of(_rolls, IsBonus))
        std::erase_if(_rolls, [](int roll) { return !IsBonus(roll); });
}

void Bot::CheckMoves() {
    for (const auto& handler : _baseBotMoveHandlers) {
        // Set has to come before CanApply, which makes the choice that Apply carries out. The
        // first handler that can apply ends the search.
        handler->Set(*_activePlayer, _rolls);
        if (handler->CanApply())
            return handler->Apply();
    }
}

}  // namespace Zuvo::Dadova
