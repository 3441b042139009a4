#pragma once

#include "match/seats/base_player.h"

namespace Zuvo::Dadova {

// A seat that plays against the room's shared clock, and that its bot takes over when a countdown runs out.
// As it stands, every action takes effect on this device; a networked seat sends them instead.
class OnlinePlayer : public BasePlayer {
public:
    OnlinePlayer();

    // Seconds.
    int _turnTime;
    int _diceRollTime;

    void Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
              const UserData* userData) override;
    void OnMyTurn() override;
    void FinishTurn() override { ConcludeTurn(); }
    bool CanShowUndoTimer() const override;
    void Halt() override;

    void Roll(const std::vector<int>& rolls) override;
    void Move(IPawn& pawn, int amount) override;
    void OnUndoUsed() override;
    void OnEmoteTapped(const ComponentId& emoteId) override;
    void OnChatTapped(const std::string& msg) override;
    void OnPawnTapped(IPawn& pawn) override;
    void MakePawnReadyForTap(IPawn& pawn, const std::vector<int>& applicableRolls) override;
    void MakePawnReadyForTapForStartPos(IPawn& pawn) override;

    void StartTurnTimer() override;
    void EndTurnTimer() override;
    void PauseTurnTimer() override;
    void ResumeTurnTimer() override;
    void OnBotEnable() override;
    void OnBotDisable() override;

protected:
    // Dice and Turn are times on the shared clock; RemainingTurn is what was left at the last pause.
    enum class Deadline { Dice, Turn, RemainingTurn };

    // Deadlines outlive the app, so that a resumed countdown ends when it would have. None removes one.
    virtual std::optional<double> ReadDeadline(Deadline which) const = 0;
    virtual void WriteDeadline(Deadline which, std::optional<double> seconds) = 0;
    // How long the bot takes to pick up the dice.
    virtual double GetBotRollDelay() const = 0;
    // The log line of a turn that reaches the seat while this device is out of the room.
    virtual std::string DescribeAbsence() const = 0;

    bool IsPlayedByLocalPerson() const;
    // Whether the dice or a pawn are still on their way.
    bool IsAnimating() const;

private:
    double AdoptDeadline(Deadline which, int length);
    void StopDiceCountdown();
    Task RollForBot();
    Task CountDownDice();
    Task CountDownTurn();

    double _diceRollEndTime = 0;
    double _turnEndTime = 0;
    // Set while the turn countdown is paused.
    std::optional<double> remainingTurnEndTime;
    TaskHandle _diceRollTimerCO;
    TaskHandle _turnTimerCO;
};

}  // namespace Zuvo::Dadova
