#pragma once

#include <string>

#include "core/json/record.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// Which of the bot's handlers take part. The spellings are the remote record's keys.
struct BotDifficultyData {
    float propabilityForCheckForKill = 0;
    bool inlcudeKillChecker = false;
    bool inlcudeSafetyChecker = false;
    bool inlcudeRiskChecker = false;
    bool inlcudeRandomMover = false;
};
BOOST_DESCRIBE_STRUCT(BotDifficultyData, (),
                      (propabilityForCheckForKill, inlcudeKillChecker, inlcudeSafetyChecker,
                       inlcudeRiskChecker, inlcudeRandomMover))

// Keeps the difficulty for the whole run, in the "Home" library.
class BotDifficultyHandler : public CustomBehaviour {
public:
    BotDifficultyData botDifficultyData;

    // A text that cannot be read leaves bots moving at random.
    void Init(const std::string& configData);
    void GetJson() const;

    void OnCreate() override;
};

}  // namespace Zuvo::Dadova
