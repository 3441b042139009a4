#pragma once

#include <optional>

#include "core/behaviour.h"
#include "engine/math/curve.h"
#include "inventory/chests/slot_data.h"

namespace Zuvo::Dadova::ChestSystem {

class Chest;

// Unlocks one chest at a time, by the trusted clock.
class ChestOpener : public CustomBehaviour {
public:
    static constexpr const char* kPrefsKey = "ActiveChestData";

    float timeDeductionInMinutes = 0;
    Template<Chest> chestTemplate;
    Ref<Text> countdownText;
    // The way to speed the chest up, which is offered only while the time left is known.
    Ref<Node> speedUpHint;
    // Asks for a tap on a chest below, which only makes sense while one waits there.
    Ref<Node> idleHint;
    // What shows while a chest counts down, while one waits to be claimed, and while there is none.
    Ref<Node> timerObject, readyObject, idleObject;
    Ref<Node> _chestPosition;
    Ref<Node> _chestAnimationMidPosition;
    Curve chestPosition;
    Curve chestScale;
    float _chestAnimationSpeed = 1;

    // From the moment when a chest starts to fly in until it is claimed.
    bool isChestInProcess = false;
    Ref<Chest> activeChest;
    std::optional<ChestData> activeChestData;

    void Init() { LoadActiveChestData(); }
    void LoadActiveChestData() { activeChestData = GetActiveChestDataPrefs(); }
    void SaveActiveChestData() const { SetActiveChestDataPrefs(activeChestData); }
    static std::optional<ChestData> GetActiveChestDataPrefs();
    static void SetActiveChestDataPrefs(const std::optional<ChestData>& record);

    // Brings back the chest of a loaded record.
    void Show();
    void AssignNewChest(ChestType chestType, Node& initialPosition);
    void SetChest(Node& initialPosition);
    void StartUnlockingTheChest();
    // Moves and saves the moment at which the chest unlocks.
    void SetOpenTime(DateTime openTime);
    double GetSecondsLeft() const;
    void OnChestOpenClick();
    // Empties the opener.
    void Reset();

    void OnSuccessfulAdWatched();
    void OnWatchAdAttemptAnalytics() const;
    void OnWatchAdFailedAnalytics() const;

    void OnEnable() override;

private:
    Task FlyIn(Vec2 start);
    Task CountDown();
    // Gives a chest that waits for the clock its whole time, once server time has arrived.
    void MendUnsetOpenTime();
    void ShowState(const Ref<Node>& shown);

    TaskHandle _countdown;
};

}  // namespace Zuvo::Dadova::ChestSystem
