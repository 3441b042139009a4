#pragma once

#include "core/behaviour.h"

namespace Zuvo::FortuneRoom {

// One look of a round's marker.
class RoundState : public Component {
public:
    void SetRoundNumber(int round);
    void SetRoundJackPot(bool isJackpot) { luckyRoundGO->SetActive(isJackpot); }

    Ref<Node> luckyRoundGO;
    Ref<Text> roundNumberText;
};

// A round's marker.
class HotLevel : public CustomBehaviour {
public:
    void SetLevel(int number);
    int GetLevel() const { return level; }
    void SetLucky(bool isLucky);
    void ShowActiveLevelUI() { ShowOnly(_currentRoundState); }
    void ShowLevelCompletedUI() { ShowOnly(_previousRoundState); }
    void ShowUpcomingLevelUI() { ShowOnly(_upcomingRoundState); }
    Vec2 GetDefaultSize() const { return GetNode().GetSize(); }
    Vec2 GetLocalPosition() const { return GetNode().GetPosition(); }
    void SetLevelLocalPosition(float x, float y) { GetNode().SetPosition({x, y}); }

    bool isLuckyRound = false;
    Ref<RoundState> _previousRoundState, _currentRoundState, _upcomingRoundState;

private:
    void ShowOnly(const Ref<RoundState>& shown);

    int level = 0;
};

// The strip of round markers, which slides to keep the active round in one place.
class HotProgressBar : public CustomBehaviour {
public:
    void Init();
    void GenerateLevels(int totalLevel);
    void SetJackpotRounds(const std::vector<int>& rounds);
    void SetDefaultPosition();
    // For a new run.
    void Reset();
    // Finishes the round: the manager's activeLevel grows by one.
    void SetNextLevel();
    bool IsLastLevel() const;
    void MovePosition();

    float _spacing = 27;
    Ref<Node> _activeLevelGlow;
    Template<HotLevel> _hotLevelTemplate;
    Ref<Node> _hotLevelsRectTransfrom;

private:
    Task Slide();
    void ShowActiveRound();
    HotLevel& GetActiveMarker() const;

    Vec2 _defaultAnchorPosition{};
    Vec2 _defaultLevelSize{};
    std::vector<Ref<HotLevel>> _hotLevelsList;
};

}  // namespace Zuvo::FortuneRoom
