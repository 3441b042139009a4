#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "match/match_fwd.h"

namespace sim {

// The route indexes of each colour's own pawns on the current device's board.
using Positions = std::map<std::string, std::vector<int>>;
Positions ReadPositions();

// Follows one match on one device, through any number of launches. In a match with friends it also follows
// the room's other devices, so that the steps that its device misses while away are written where they fall.
class Trace {
public:
    // How many rolls, moves and undos the current device has played; every device of a room counts alike.
    using StepCounter = std::function<int()>;

    // Without a stream the steps are only counted.
    explicit Trace(std::ostream* out) : _out(out) {}

    // Before any device is attached. Without it, every step is written as it comes.
    void CountStepsBy(StepCounter counter) { _stepCounter = std::move(counter); }
    // Listens to the current app: the device that the trace is written for, or one that stands in for it.
    void Attach(bool isStandIn = false);
    // Of the device that the trace is written for.
    int GetStepCount() const { return _steps; }
    // Empty until the match has ended.
    const std::vector<std::string>& GetRanking() const { return _ranking; }
    // The device is about to be dropped.
    void NoteKilled();
    // Its link has just been cut.
    void NoteOffline();
    // Writes what only the stand-ins saw: the end of a match that was over when the device came back.
    void Close();

private:
    using Json = nlohmann::ordered_json;

    // A stand-in's leaver, kept until the device shows whether it missed it.
    struct HeldLeaver {
        // The step after which it left.
        int step = 0;
        std::string color;
        std::string line;
    };

    // False when there is nothing to write.
    bool BeginStep(bool isStandIn);
    // What happens around the steps is written once the first step has named the seats, and is no step.
    bool IsUnderWay() const { return _out && !_seats.empty(); }
    int CountSteps() const { return _stepCounter ? _stepCounter() : 0; }
    // A step: the device's own goes out at once, after whatever it missed before it; a stand-in's waits.
    void PutStep(bool isStandIn, const Json& line);
    void Write(const std::string& line);
    // The stand-ins' lines up to that step, and the leavers that went before it. Those that went after it
    // only once the device has taken them off its board too, unless that is everything.
    void WriteHeld(int lastStep, bool isEverything);
    void OnRoll(bool isStandIn, Zuvo::Dadova::IPlayer& seat, const std::vector<int>& dice);
    void OnMove(bool isStandIn, Zuvo::Dadova::IPawn& pawn, int amount);
    void OnGameOver(bool isStandIn);
    void OnUndo(bool isStandIn, Zuvo::Dadova::IPlayer& seat);
    void OnLeft(bool isStandIn, Zuvo::Dadova::IPlayer& seat);
    void OnResumed();

    std::ostream* _out;
    StepCounter _stepCounter;
    int _steps = 0;
    std::vector<std::string> _ranking;
    // The first line, once a step has named the seats.
    std::string _seats;
    bool _isSeatsLineWritten = false;
    // The room's step that the last written line stands after.
    int _writtenStep = 0;
    // The stand-ins' steps by number, the first one that played each.
    std::map<int, std::string> _heldSteps;
    std::vector<HeldLeaver> _heldLeavers;
    std::vector<std::string> _writtenLeavers;
    // A stand-in's ranking line, until the device ends the match itself.
    std::string _heldEnd;
    std::vector<std::string> _heldRanking;
    bool _isEnded = false;
};

}  // namespace sim
