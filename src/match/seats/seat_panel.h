#pragma once

#include <string>
#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

class Dice;

// What the match asks of a seat's panel: its dice, marks, badges and countdowns. The screens' panel is the
// one; the hooks of an online seat do nothing on the others.
class ISeatPanel {
public:
    virtual void Init(IPlayer& seat, const std::string& userName,
                      const PlayerUISpriteData& playerUISpriteData, const UserData* userData) = 0;
    virtual void OnMyTurn() = 0;
    virtual void OnTurnEnd() = 0;
    // Invites the seat's player to roll.
    virtual void SetIndication() = 0;
    virtual void OnRoll(const std::vector<int>& rolls) = 0;
    virtual bool IsRolling() const = 0;
    virtual void DisableSpentDice() = 0;
    virtual void DeactiveBonus() = 0;
    virtual void SetBonusDice(int bonus) = 0;
    virtual void SetRank(int rank) = 0;
    virtual void ShowDoubletPS() = 0;
    // Picks a resumed turn up where it was saved.
    virtual void SetSavedData() = 0;
    // Stops the dice and the countdowns without handing back.
    virtual void Halt() = 0;
    virtual void SetShown(bool isShown) = 0;
    virtual Dice& GetDice() const = 0;

    virtual bool IsUndoTimerRunning() const = 0;
    virtual bool IsUndoAvailable() const = 0;
    virtual bool IsUndoAvailableThisTurn() const = 0;
    virtual void SetUndoAvailableThisTurn(bool isAvailable) = 0;
    virtual void StopUndoTimer(bool checkForTurnOver) = 0;

    virtual void ActiveBot() = 0;
    // A countdown of maxTime seconds that ends at endTime on the room's clock.
    virtual void StartTimer(int maxTime, double endTime) = 0;
    virtual void EndTimer() = 0;
    virtual void PauseTimer() = 0;
    virtual void ResumeTimer(int maxTime, double endTime) = 0;
    virtual void ShowEmote(const ComponentId& emoteId) = 0;
    virtual void ShowChat(const std::string& chatString) = 0;

protected:
    ~ISeatPanel() = default;
};

// The scene's seat panels, by the place on the screen that a seat's panel takes.
class ISeatPanels {
public:
    // Also shows the panel.
    virtual ISeatPanel& ShowPanel(int uiIndex) = 0;
    virtual void HaltAll() = 0;

protected:
    ~ISeatPanels() = default;
};

}  // namespace Zuvo::Dadova
