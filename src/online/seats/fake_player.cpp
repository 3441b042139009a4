/*
 * Adapts an online seat to a match on this device: deadlines are read from and written to the
 * preference store.
 */
#include "online/seats/fake_player.h"

#include "core/stored_record.h"
#include "match/lookup.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {
namespace {

constexpr double kBotRollDelay = 2;

}  // namespace

void FakePlayer::Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
                      const UserData* userData) {
    // The base set-up runs before the check below turns the bot on for seats other than the
    // player's own.
    OnlinePlayer::Init(uiIndex, userName, spriteSO, index, userData);
    // The record marks every ranked seat's bot as off, but in a team match a ranked opponent plays on.
    if (!SeatList().IsLocalPlayer(*this))
        OnBotEnable();
}

// The key depends on the kind of deadline and not on the seat, so all seats share one stored value
// per kind.
const char* FakePlayer::GetKey(Deadline deadline) {
    return deadline == Deadline::Dice   ? Constants::DICE_ROLL_END_TIME_KEY
           : deadline == Deadline::Turn ? Constants::TURN_END_TIME_KEY
                                        : Constants::REMAINING_TURN_END_TIME_KEY;
}

std::optional<double> FakePlayer::ReadDeadline(Deadline deadline) const {
    return LoadStoredRecord<double>(GetKey(deadline));
}

void FakePlayer::WriteDeadline(Deadline deadline, std::optional<double> value) {
    // Having no deadline overwrites the stored one, so an old time is not left behind.
    Prefs().SetString(GetKey(deadline), value ? Utility::SerializeObject(*value) : "");
}

double FakePlayer::GetBotRollDelay() const {
    return kBotRollDelay;
}

std::string FakePlayer::DescribeAbsence() const {
    return "FakePlayer is not in room " + id.stringId;
}

}  // namespace Zuvo::Dadova
