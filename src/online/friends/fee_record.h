#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/seats/user_data.h"
#include "rooms/value.h"

// Who paid for a match with friends, as the room holds it. Each device announces its own seat's fee to the
// room in the frame that it pays it, and keeps the fee as pending until it sees the room's copy come back;
// only then does it write the record that prizes count. So a fee that the room counts is one that its device
// knows stays with the match, and a device that never saw its fee arrive can take it back without a coin
// made, whatever became of the device after.
namespace Zuvo::Dadova::FeeRecord {

// The room's property for the fee of the seat with that networked object.
std::string KeyOf(int viewId);
// Writes this device's fee when the room does not hold it yet, also after a rejoin that found it missing: the
// announcement while it is pending, the record once settled. A room that holds no fee at all began before
// fees were recorded, where one fee would make every other seat's look unpaid, so only the match's own start
// (`startsTheRecord`) writes the first. True when it was sent.
bool RecordOwn(int viewId, int fee, bool startsTheRecord);
// This device pays its seat's fee in this frame, keeps it as pending, and announces it to the room.
void Pay(int viewId, int fee, bool startsTheRecord);
// What the room sent back holds the pending fee: it stays with the match, and its record is written.
void ConfirmFrom(const std::string& roomName, const rooms::Properties& fromRoom);
// This device paid a fee that it has not seen in the room yet.
bool IsPending();
// The room, or this device's seat in it, is gone before this device saw the room hold the pending fee. The
// prizes count only the record that follows that sight, so nobody can have won the fee: it comes back to the
// wallet. True when it did.
bool ReturnUnrecorded(const std::string& roomName);
// How many of the seats the room holds a fee of that amount for; none when it holds no fee at all, as a room
// that began before fees were recorded does.
std::optional<int> CountPaid(const rooms::Properties& room, const std::vector<UserData>& seats, int fee);

}  // namespace Zuvo::Dadova::FeeRecord
