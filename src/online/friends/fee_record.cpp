#include "online/friends/fee_record.h"

#include <algorithm>

#include "core/device.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "online/room_service.h"

namespace Zuvo::Dadova::FeeRecord {
namespace {

// A fee that this device paid and has not yet seen come back from the room.
constexpr const char* kPendingRoomKey = "FeePending.Room";
constexpr const char* kPendingSeatKey = "FeePending.Seat";
constexpr const char* kPendingFeeKey = "FeePending.Fee";

struct Pending {
    std::string room;
    int viewId = 0;
    int fee = 0;
};

std::optional<Pending> ReadPending() {
    Pending pending{.room = Prefs().GetString(kPendingRoomKey),
                    .viewId = Prefs().GetInt(kPendingSeatKey),
                    .fee = Prefs().GetInt(kPendingFeeKey)};
    if (pending.room.empty() || pending.viewId <= 0 || pending.fee <= 0)
        return std::nullopt;
    return pending;
}

void WritePending(const Pending& pending) {
    Prefs().SetString(kPendingRoomKey, pending.room);
    Prefs().SetInt(kPendingSeatKey, pending.viewId);
    Prefs().SetInt(kPendingFeeKey, pending.fee);
}

void ForgetPending() {
    for (const char* key : {kPendingRoomKey, kPendingSeatKey, kPendingFeeKey})
        Prefs().DeleteKey(key);
}

std::string SentKeyOf(int viewId) {
    return "FeeSent." + std::to_string(viewId);
}

bool IsFeeKey(const std::string& key) {
    return key.starts_with("FeePaid.") || key.starts_with("FeeSent.");
}

bool HoldsAnyFee(const rooms::Properties& room) {
    return std::ranges::any_of(room, [](const auto& property) { return IsFeeKey(property.first); });
}

std::optional<Pending> PendingIn(const std::string& roomName) {
    auto pending = ReadPending();
    if (!pending || pending->room != roomName)
        return std::nullopt;
    return pending;
}

// The room has the fee, and this device knows it: from now on it counts for the prizes.
void Settle(const Pending& pending) {
    Log::Info("The room holds this device's fee");
    ForgetPending();
    Rooms().SetRoomProperties({{KeyOf(pending.viewId), pending.fee}});
}

}  // namespace

std::string KeyOf(int viewId) {
    return "FeePaid." + std::to_string(viewId);
}

// While a fee is pending only its announcement goes to the room, since the device could not yet tell whether
// the room has it; the record that prizes count follows once it can.
bool RecordOwn(int viewId, int fee, bool startsTheRecord) {
    if (!Rooms().IsInRoom() || viewId <= 0)
        return false;
    const rooms::Properties& room = Rooms().GetRoom()->properties;
    if (!startsTheRecord && !HoldsAnyFee(room))
        return false;
    if (const auto pending = PendingIn(Rooms().GetRoom()->name); pending && pending->viewId == viewId) {
        Log::Info("This device's fee is announced to the room");
        return Rooms().SetRoomProperties({{SentKeyOf(viewId), fee}});
    }
    if (rooms::Find(room, KeyOf(viewId)).AsInt() == fee)
        return false;
    Log::Info("This device's fee is recorded in the room");
    return Rooms().SetRoomProperties({{KeyOf(viewId), fee}});
}

void Pay(int viewId, int fee, bool startsTheRecord) {
    ForgetPending();
    // A room that keeps no fee record counts every seat as paid, so nothing is pending there.
    if (!Rooms().IsInRoom() || viewId <= 0 ||
        (!startsTheRecord && !HoldsAnyFee(Rooms().GetRoom()->properties)))
        return;
    WritePending({.room = Rooms().GetRoom()->name, .viewId = viewId, .fee = fee});
    RecordOwn(viewId, fee, startsTheRecord);
}

void ConfirmFrom(const std::string& roomName, const rooms::Properties& fromRoom) {
    const auto pending = PendingIn(roomName);
    if (!pending)
        return;
    const bool isHeld = rooms::Find(fromRoom, SentKeyOf(pending->viewId)).AsInt() == pending->fee ||
                        rooms::Find(fromRoom, KeyOf(pending->viewId)).AsInt() == pending->fee;
    if (isHeld)
        Settle(*pending);
}

bool IsPending() {
    return ReadPending().has_value();
}

bool ReturnUnrecorded(const std::string& roomName) {
    const auto pending = PendingIn(roomName);
    if (!pending)
        return false;
    Log::Info("The room never counted this device's fee, which comes back");
    ForgetPending();
    Wallet().AddRewardValue(kCoin, pending->fee);
    return true;
}

std::optional<int> CountPaid(const rooms::Properties& room, const std::vector<UserData>& seats, int fee) {
    if (!HoldsAnyFee(room))
        return std::nullopt;
    return static_cast<int>(std::ranges::count_if(seats, [&](const UserData& seat) {
        return rooms::Find(room, KeyOf(seat.photonViewId)).AsInt() == fee;
    }));
}

}  // namespace Zuvo::Dadova::FeeRecord
