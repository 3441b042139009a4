#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "match/match_fwd.h"

namespace sim {

// The route indexes of each colour's own pawns on the current device's board.
using Positions = std::map<std::string, std::vector<int>>;
Positions ReadPositions();

// Follows one match on one device, through any number of launches.
class Trace {
public:
    // Without a stream the steps are only counted.
    explicit Trace(std::ostream* out) : _out(out) {}

    // Listens to the current app.
    void Attach();
    int GetStepCount() const { return _steps; }
    // Empty until the match has ended.
    const std::vector<std::string>& GetRanking() const { return _ranking; }
    // The device is about to be dropped.
    void NoteKilled();

private:
    // False when there is nothing to write.
    bool BeginStep();
    // What happens around the steps is written once the first step has named the seats, and is no step.
    bool IsUnderWay() const { return _out && _steps > 0; }
    void OnRoll(Zuvo::Dadova::IPlayer& seat, const std::vector<int>& dice);
    void OnMove(Zuvo::Dadova::IPawn& pawn, int amount);
    void OnGameOver();
    void OnUndo(Zuvo::Dadova::IPlayer& seat);
    void OnLeft(Zuvo::Dadova::IPlayer& seat);
    void OnResumed();

    std::ostream* _out;
    int _steps = 0;
    std::vector<std::string> _ranking;
};

}  // namespace sim
