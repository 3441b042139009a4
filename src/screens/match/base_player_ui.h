#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "match/match_fwd.h"
#include "match/seats/seat_panel.h"

namespace Zuvo::Dadova {

class Dice;
class DiceRollAnimation;

// A seat's panel: its dice, their marks and badges, and its crown. The hooks that do nothing here are the
// online panel's.
class BasePlayerUI : public CustomBehaviour, public ISeatPanel {
public:
    // A seat's name is cut short rather than drawn smaller than any lettering may be.
    static constexpr float kSmallestName = 28;

    Ref<Dice> dice;
    Ref<DiceRollAnimation> diceRollAnimation;
    // The marks that cover the two dice once they are spent.
    std::vector<Ref<Node>> dices;
    std::vector<Sprite> rankSpriteList;
    Ref<Image> diceBG;
    Ref<Image> profilePic;
    Ref<Image> colorRing;
    Ref<Node> turnGlow;
    Ref<Node> hand;
    Ref<Node> killBonus;
    Ref<Node> homeBonus;
    Ref<Image> crownImage;
    Ref<Text> userNameText;
    // For a name too long for its place under the portrait: how much wider the place grows, across under the
    // tray, and how far along x its centre moves for that.
    float nameGrowth = 0, nameShift = 0;
    Ref<Particles> doubletPS;
    bool isUndoAvailableThisTurn = false;

    void Init(IPlayer& seat, const std::string& userName, const PlayerUISpriteData& playerUISpriteData,
              const UserData* userData) override;
    virtual void ResetPlayerUI();
    void OnMyTurn() override;
    void OnTurnEnd() override;
    bool IsUndoAvailable() const override { return false; }
    bool IsUndoAvailableThisTurn() const override { return isUndoAvailableThisTurn; }
    void SetUndoAvailableThisTurn(bool isAvailable) override { isUndoAvailableThisTurn = isAvailable; }
    void ActiveBot() override {}
    virtual void DeActiveBot() {}
    void StartTimer(int /*maxTime*/, double /*endTime*/) override {}
    void EndTimer() override {}
    void PauseTimer() override {}
    void ResumeTimer(int /*maxTime*/, double /*endTime*/) override {}
    void StopUndoTimer(bool /*checkForTurnOver*/) override {}
    void ShowEmote(const ComponentId& /*emoteId*/) override {}
    void ShowChat(const std::string& /*chatString*/) override {}
    // The dice have come to rest: hands back to the match.
    virtual void SetDice();
    virtual void SetView() {}
    // A long name has taken the room under the tray, or given it back.
    virtual void OnNameGrown(bool /*isGrown*/) {}
    virtual Task StartTimerCO(int maxTime, double endTime);

    void SetIndication() override;
    // Under the portrait, or for a long name across to the tray, and cut short only below readable lettering.
    void ShowName(const std::string& name);
    void OnRoll(const std::vector<int>& rolls) override;
    bool IsRolling() const override;
    void DisableDice(int diceIndex);
    void DisableSpentDice() override;
    void DeactiveBonus() override;
    void SetBonusDice(int bonus) override;
    void SetRank(int rank) override;
    void SetSavedData() override;
    bool IsUndoTimerRunning() const override { return undoTimerCO.IsRunning(); }
    void ShowDoubletPS() override;
    void SetDicesSprite(const std::vector<int>& rolls);
    void Halt() override;
    void SetShown(bool isShown) override { GetNode().SetActive(isShown); }

    Dice& GetDice() const override { return *dice; }

protected:
    // Darkens the dice and starts the time to move.
    void OnDiceAtRest();
    void CheckForTurnOver();

    Ref<IPlayer> player;
    TaskHandle undoTimerCO;

private:
    void ShowMarks(bool areShown);
    void PlaceBadges(const Node& over);

    Sprite _highlightedBG;
    Sprite _darkBG;
    // Where the name stands as laid out, and its size.
    std::optional<std::pair<Vec2, Vec2>> _namePlace;
};

// The pass-and-play panel.
class PlayerUI : public BasePlayerUI {
public:
    void Init(IPlayer& seat, const std::string& userName, const PlayerUISpriteData& playerUISpriteData,
              const UserData* userData) override;
};

}  // namespace Zuvo::Dadova
