#pragma once

#include "match/seats/user_data.h"
#include "online/seats/online_player.h"
#include "rooms/client/listener.h"

namespace Zuvo::Dadova {

class MatchSync;

// A seat of a match with friends. It exists on every device, and one of them controls it: that one turns its
// actions into remote calls, which every device checks against the rules and plays on its own board.
class MultiPlayer : public OnlinePlayer {
public:
    static constexpr const char* kTemplateName = "MultiPlayer";

    static constexpr const char* kRollCall = "RollRpc";
    static constexpr const char* kMoveCall = "MoveRPC";
    static constexpr const char* kMoveOutCall = "MoveOutRPC";
    static constexpr const char* kUndoCall = "OnUndoUsedRPC";
    static constexpr const char* kEmoteCall = "ShowEmoteRPC";
    static constexpr const char* kChatCall = "ShowChatRPC";
    static constexpr const char* kBotDisableCall = "BotDisableRPC";

    static constexpr const char* DICE_ROLL_END_TIME_KEY = "DiceRollEndTime";
    static constexpr const char* TURN_END_TIME_KEY = "TURN_END_TIME_KEY";
    static constexpr const char* REMAINING_TURN_END_TIME_KEY = "REMAINING_TURN_END_TIME_KEY";
    // The step whose roll its player may still undo.
    static constexpr const char* UNDO_OFFER_KEY = "UndoOffer";

    rooms::ObjectId viewId = 0;
    Ref<MatchSync> sync;

    // Steps change the board and are played in order. The other calls are remarks, which are shown at once.
    static bool IsStep(const std::string& call);
    bool IsAllowed(const std::string& step, const rooms::Value::List& arguments) const;
    // For a step that IsAllowed.
    void ReceiveStep(const rooms::RemoteCall& call);
    void ReceiveRemark(const rooms::RemoteCall& call);
    // A step that this device made before it lost the room, as it was made.
    void Resend(const std::string& step, const rooms::Value::List& arguments);
    // The last step has been played out.
    bool IsAtRest() const { return !IsAnimating() && !_finishWait; }

    // The emote's place in this player's deck, or -1; and back.
    int GetEmoteIndexFromId(const ComponentId& emoteId) const;
    std::optional<ComponentId> GetEmoteIndexFromId(int index) const;

    std::optional<SeatNetworkView> GetNetworkView() const override;
    void Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
              const UserData* record) override;
    void FinishTurn() override;
    bool CanShowUndoTimer() const override;
    void Roll(const std::vector<int>& rolls) override;
    void Move(IPawn& pawn, int amount) override;
    void MoveOut(IPawn& pawn) override;
    void MoveWhenOnlyOnePawnCanMove(IPawn& pawn, int rollAmount) override;
    void OnUndoUsed() override;
    void OnEmoteTapped(const ComponentId& emoteId) override;
    void OnChatTapped(const std::string& msg) override;
    void OnBotDisable() override;

private:
    std::optional<double> ReadDeadline(Deadline which) const override;
    void WriteDeadline(Deadline which, std::optional<double> seconds) override;
    double GetBotRollDelay() const override;
    std::string DescribeAbsence() const override;
    static const char* KeyOf(Deadline which);

    bool CanAct() const;
    int IndexOf(const IPawn& pawn) const;
    void SendStep(const std::string& step, const rooms::Value::List& arguments);
    void Send(const std::string& step, const rooms::Value::List& arguments);
    Task SendWhenInControl(const char* step, rooms::Value::List arguments);
    Task FinishOnceConfirmed();

    bool isLoaded = false;
    std::optional<UserData> userData;
    // An action that waits for control of the seat to come to this device.
    TaskHandle _controlWait;
    TaskHandle _finishWait;
    bool _isRerollDue = false;
    bool _isResumedTurn = false;
};

}  // namespace Zuvo::Dadova
