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

// Follows one match on one device, through any number of launches. In a match with friends it follows the
// room's other devices too, and writes the steps as the room took them: those that the device misses while it
// is away included, and none that its own link lost.
class Trace {
public:
    // Where a device stands in the room's one sequence of rolls, moves and undos.
    struct Step {
        // Played there, this one included; every device of a room counts alike.
        int number = 0;
        // It was sent from there, so the room may not have it yet.
        bool isOwn = false;
    };
    using StepCounter = std::function<Step()>;
    // The one that the trace is written for.
    static constexpr int kTracedDevice = 1;

    // Without a stream the steps are only counted.
    explicit Trace(std::ostream* out) : _out(out) {}

    // Before any step. Without it, every step is written as it comes.
    void CountStepsBy(StepCounter counter) { _stepCounter = std::move(counter); }
    // Listens to the current app, which is that device.
    void Attach(int device = kTracedDevice);
    // The room holds every step that the device has played, up to that one.
    void Confirm(int device, int step);
    // Of the traced device.
    int GetStepCount() const { return _steps; }
    // Empty until the match has ended.
    const std::vector<std::string>& GetRanking() const { return _ranking; }
    // The traced device is about to be dropped.
    void NoteKilled();
    // Its link has just been cut.
    void NoteOffline();
    // Writes what only the others saw, such as the end of a match that was over when the device came back.
    void Close();
    // Every line written so far, in order.
    const std::vector<std::string>& GetLines() const { return _lines; }

private:
    using Json = nlohmann::ordered_json;

    // A step as one device played it.
    struct Version {
        int device = 0;
        bool isOwn = false;
        std::string line;
    };
    struct Leaver {
        // The step after which it left.
        int step = 0;
        std::string color;
    };

    // False when there is nothing to write.
    bool BeginStep(int device);
    // What happens around the steps is written once the first step has named the seats, and is no step.
    bool IsUnderWay() const { return _out && !_seats.empty(); }
    void PutStep(int device, const Json& line);
    // The version that the room took, once it is known; null before.
    const Version* FindTaken(int step) const;
    // Writes the steps that follow the last one written while the room is known to have taken them.
    void Advance();
    // Writes the steps up to that one whoever played them, and the leavers that went before it. Those that
    // went after it only once the traced device no longer seats them, unless that is everything.
    void WriteUpTo(int lastStep, bool isEverything);
    void WriteStep(int step, const std::string& line);
    void WriteLeavers(int lastStep, bool isSeatedChecked);
    void Write(const std::string& line);
    void WriteResumed();
    void OnRoll(int device, Zuvo::Dadova::IPlayer& seat, const std::vector<int>& dice);
    void OnMove(int device, Zuvo::Dadova::IPawn& pawn, int amount);
    void OnGameOver(int device);
    void OnUndo(int device, Zuvo::Dadova::IPlayer& seat);
    void OnLeft(Zuvo::Dadova::IPlayer& seat);
    void OnResumed();

    std::ostream* _out;
    std::vector<std::string> _lines;
    StepCounter _stepCounter;
    int _steps = 0;
    std::vector<std::string> _ranking;
    // The first line, once a step has named the seats.
    std::string _seats;
    bool _isSeatsLineWritten = false;
    // The room's step that the last written line stands after.
    int _writtenStep = 0;
    std::map<int, std::vector<Version>> _versions;
    // By device.
    std::map<int, int> _confirmed;
    std::vector<Leaver> _leavers;
    std::vector<std::string> _writtenLeavers;
    // Another device's ranking line, until the traced device ends the match itself.
    std::string _heldEnd;
    std::vector<std::string> _heldRanking;
    bool _isEnded = false;
    // The traced device's match is back, at a step that the room had already gone past.
    bool _isResumeDue = false;
};

}  // namespace sim
