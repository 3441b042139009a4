/*
 * Plays one whole match on a single device, from the menu to the result, tapping a random offer
 * and thinking in turn until the result shows. With faults it also taps astray and kills the app,
 * then resumes the saved match through the same menu. At the end the trace's ranking has to agree
 * with the game's own.
 */
#include "core/constants.h"
#include "core/enum_name.h"
#include "core/wallet/data_manager.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/seats/base_player_manager.h"
#include "sim/match_run.h"

namespace sim {
namespace {

using namespace Zuvo;
using namespace Zuvo::Dadova;

// For each moment of thought, with --faults.
constexpr double kKillChance = 0.004, kStrayTapChance = 0.1;

// Pass-and-play on one device.
class LocalRun : public MatchRun {
public:
    using MatchRun::MatchRun;

    void Play() override {
        SkipFirstRun();
        SetUp();
        while (!IsResultShown()) {
            TapAnOffer();
            if (options.faults && Chance(kStrayTapChance))
                TapAtRandom();
            Think();
            // The result is asked for again because the match may have ended during Think, and
            // then there is nothing left to resume.
            if (options.faults && Chance(kKillChance) && !IsResultShown())
                KillAndResume();
        }
        Expect(std::ssize(trace.GetRanking()) == SeatCount(options.mode), "the ranking leaves a seat out");
        Expect(trace.GetRanking() == SeatList().GetWinningRank(), "the result is not the match's ranking");
        Expect(!Wallet().GetGamePlayDataPrefs(), "the finished match is still saved");
    }

private:
    void SetUp() {
        Tap("PassAndPlay");
        Tap(options.mode == PlayMode::Team ? "TeamUp" : "Players/" + std::to_string(SeatCount(options.mode)));
        Tap(std::string("Rules/") + NameOf(options.variant));
        Tap("Start");
        WaitForScene(Constants::OFFLINEGAMEPLAY_SCENE);
        Expect(MatchSettings() == GameData{options.variant, options.mode}, "the match is not the one chosen");
    }

    void KillAndResume() {
        Kill();
        game.Start();
        // The new start needs its subscriptions before the taps below bring the match back, or the
        // resume would go by unchecked.
        Attach();
        Tap("PassAndPlay");
        Tap("Yes");
        WaitForScene(Constants::OFFLINEGAMEPLAY_SCENE);
        // Asked only while the trace has no seat in its ranking yet.
        if (trace.GetRanking().empty())
            Expect(!IsResumeDue(), "the killed match did not come back");
    }
};

}  // namespace

std::unique_ptr<MatchRun> MakeLocalRun(const Options& options, std::uint64_t seed) {
    return std::make_unique<LocalRun>(options, seed);
}

}  // namespace sim
