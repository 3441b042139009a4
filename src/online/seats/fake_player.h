#pragma once

#include "online/seats/online_player.h"

namespace Zuvo::Dadova {

// A seat of a match against bots: the player's own or an opponent's. It acts on this device alone, and
// keeps its deadlines in the preference store.
class FakePlayer : public OnlinePlayer {
public:
    void Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
              const UserData* userData) override;

private:
    static const char* GetKey(Deadline deadline);
    std::optional<double> ReadDeadline(Deadline deadline) const override;
    void WriteDeadline(Deadline deadline, std::optional<double> value) override;
    double GetBotRollDelay() const override;
    std::string DescribeAbsence() const override;
};

}  // namespace Zuvo::Dadova
