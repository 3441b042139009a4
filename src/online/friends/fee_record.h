#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/seats/user_data.h"
#include "rooms/value.h"

// Who paid for a match with friends, as the room holds it. Each device writes its own seat's fee in the frame
// that it pays it, and every prize is counted from what the room holds, whatever became of a device after.
namespace Zuvo::Dadova::FeeRecord {

// The room's property for the fee of the seat with that networked object.
std::string KeyOf(int viewId);
// Writes this device's fee when the room does not hold it yet, also after a rejoin that found it missing. A
// room that holds no fee at all began before fees were recorded, where one fee would make every other seat's
// look unpaid, so only the match's own start (`startsTheRecord`) writes the first.
void RecordOwn(int viewId, int fee, bool startsTheRecord);
// How many of the seats the room holds a fee of that amount for; none when it holds no fee at all, as a room
// that began before fees were recorded does.
std::optional<int> CountPaid(const rooms::Properties& room, const std::vector<UserData>& seats, int fee);

}  // namespace Zuvo::Dadova::FeeRecord
