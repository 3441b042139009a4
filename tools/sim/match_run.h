#pragma once

#include <memory>
#include <random>

#include "core/records/game_play_data.h"
#include "drive/driver.h"
#include "sim/rules_check.h"
#include "sim/simulation.h"
#include "sim/trace.h"

namespace sim {

// The game never got to where it should have.
struct Stalled : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One match on fresh devices, from the launch to the result. Each kind of match derives from it.
// What does not name a device acts on the driver's current one.
class MatchRun {
public:
    MatchRun(const Options& settings, std::uint64_t seed);
    virtual ~MatchRun() = default;

    // Throws Stalled.
    virtual void Play() = 0;

    // The match never began, as the room decided; nobody paid for it.
    virtual bool WasCalledOff() const { return false; }
    const std::vector<std::string>& GetDivergences() const { return _divergences; }
    std::vector<std::string> TakeErrors() { return game.TakeErrors(); }
    double GetSeconds();

protected:
    static constexpr double kPatience = 40;

    bool Chance(double share);
    double Between(double least, double most);
    // Counts the match as diverged unless the condition holds.
    void Expect(bool condition, const std::string& otherwise);
    void ExpectCount(const std::string& what, int found, int expected);
    // The coins for a rank, as the set-up screens promise them, in entry fees.
    int PrizeInFees(int rank) const;
    // In gems: each undo costs twice the last, from 2.
    static int CostOfUndos(int undos) { return (2 << undos) - 2; }

    // Listens to the current app, which is that device: its resumes are checked, and the trace follows it.
    void Attach(int device = Trace::kTracedDevice);
    // Kills the current device. A match that runs there must come back as it stands now.
    void Kill();
    // A match was killed, and has not come back yet.
    bool IsResumeDue() const { return _beforeKill.has_value(); }

    void WaitUntil(const std::function<bool()>& condition, const std::string& what,
                   double patience = kPatience);
    bool IsTappable(std::string_view path) const;
    // Waits until a tap reaches the node.
    void Tap(const std::string& path);
    // Seeds the store of a player who is past the terms and the tutorials.
    void SkipFirstRun();
    // Until the loader has left.
    void WaitForScene(const std::string& name);

    // Lets a person's moment of thought pass, ending on any frame. Throws Stalled when the match has not
    // moved on for minutes.
    void Think();
    // Taps one of the dice, pawns and move buttons that the match offers; false when there is none.
    bool TapAnOffer();
    // An impatient tap or two, anywhere on the board or the dice.
    void TapAtRandom();
    bool IsResultShown() const;

    const Options options;
    // Before the driver, whose apps call it.
    Trace trace;
    drive::Driver game;

private:
    // What a kill left: the match as its record would hold it then, and the device's coins and gems, which
    // no match record keeps.
    struct Killed {
        Zuvo::Dadova::GamePlayData match;
        std::pair<int, int> coinsAndGems;
    };

    [[noreturn]] void Stall(const std::string& problem) const;
    // Compares the resumed match with the one that was killed or, when nothing was killed, with its record.
    void CheckResume();

    std::mt19937_64 _random;
    std::vector<std::string> _divergences;
    std::optional<Killed> _beforeKill;
    // Off for matches with friends, whose steps reach each device in an order of the room's.
    std::optional<RulesCheck> _rulesCheck;
    std::int64_t _startMillis;
    int _lastStepCount = 0;
    double _lastStepTime = 0;
};

std::unique_ptr<MatchRun> MakeLocalRun(const Options& options, std::uint64_t seed);
std::unique_ptr<MatchRun> MakeFriendsRun(const Options& options, std::uint64_t seed);
std::unique_ptr<MatchRun> MakePublicRun(const Options& options, std::uint64_t seed);

}  // namespace sim
