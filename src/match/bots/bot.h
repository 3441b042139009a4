#pragma once

#include <vector>

#include "match/bots/bot_difficulty.h"
#include "match/bots/bot_move_handlers.h"

namespace Zuvo::Dadova {

// Chooses the moves of every bot-controlled seat, among those that the rules offer it.
class Bot : public CustomBehaviour {
public:
    Ref<BotMoveOutHandler> moveOutHandler;
    Ref<BotKillHandler> killHandler;
    Ref<BotSafetyHandler> safetyHandler;
    Ref<BotRiskHandler> riskHandler;
    Ref<BotRandomHandler> randomHandler;

    void SetDifficulty(const BotDifficultyData& difficulty);
    // Asks for a decision for the active seat, which comes after a moment of thought.
    void BotMove();
    // Drops a decision that is pending or is waiting for control of its seat.
    void StopOwnerShipCO();

    void ProcessRules();
    void Set(IPlayer& player);
    void SetRolls();
    void CheckMoves();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task ThinkAndProcessRules();
    Task WaitForOwnershipTransferRoutineForProcessRules(Ref<IPlayer> player);

    std::vector<Ref<BaseBotMoveHandler>> _baseBotMoveHandlers;
    Ref<IPlayer> _activePlayer;
    std::vector<int> _rolls;
    bool _isBotHasPendingMove = false;
};

}  // namespace Zuvo::Dadova
