#include "online/friends/fee_record.h"

#include <algorithm>

#include "core/device.h"
#include "online/room_service.h"

namespace Zuvo::Dadova::FeeRecord {

std::string KeyOf(int viewId) {
    return "FeePaid." + std::to_string(viewId);
}

void RecordOwn(int viewId, int fee, bool startsTheRecord) {
    if (!Rooms().IsInRoom() || viewId <= 0)
        return;
    if (!startsTheRecord && !CountPaid(Rooms().GetRoom()->properties, {}, fee))
        return;
    if (Rooms().GetRoomProperty(KeyOf(viewId)).AsInt() == fee)
        return;
    Log::Info("This device's fee is recorded in the room");
    Rooms().SetRoomProperties({{KeyOf(viewId), fee}});
}

std::optional<int> CountPaid(const rooms::Properties& room, const std::vector<UserData>& seats, int fee) {
    const bool holdsAny = std::ranges::any_of(
        room, [](const auto& property) { return property.first.starts_with("FeePaid."); });
    if (!holdsAny)
        return std::nullopt;
    return static_cast<int>(std::ranges::count_if(seats, [&](const UserData& seat) {
        return rooms::Find(room, KeyOf(seat.photonViewId)).AsInt() == fee;
    }));
}

}  // namespace Zuvo::Dadova::FeeRecord
