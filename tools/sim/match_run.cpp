/*
 * Holds what the kinds of match share: seeded chance, waiting and tapping, the checks after a
 * resume, and the watch for a match that hangs. A check that fails is noted as a divergence and
 * play goes on, while a screen or match that gets nowhere throws Stalled. Attach hooks the trace
 * and the checks to a running app, so it has to follow each start.
 */
#include "sim/match_run.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "core/lookup.h"
#include "core/shell/scene_handler.h"
#include "core/wallet/data_manager.h"
#include "engine/core/scenes.h"
#include "match/dice/dice.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/match_events.h"
#include "match/pawns/movement_choice_panel_handler.h"
#include "screens/loading/loading_manager.h"
#include "screens/match/collider_ring.h"
#include "screens/match/winning_popups.h"
#include "sim/resume_check.h"

namespace sim {
namespace {

using namespace Zuvo;
using namespace Zuvo::Dadova;

// In seconds of the game's clock, with no new step in the trace.
constexpr double kLongestSilence = 240;
// No fair match needs this many rolls and moves.
constexpr int kMostSteps = 50'000;
constexpr double kLongestThought = 0.8;
// Looking at the screen costs more than a frame does.
constexpr double kLookInterval = 0.1;
// The board with the panels above and below it.
const Vec2 kTableSize{1080, 1500};

std::pair<int, int> ReadCoinsAndGems() {
    return {Wallet().GetRewardValue(kCoin), Wallet().GetRewardValue(kGem)};
}

bool IsOffer(const Node& node) {
    return node.Get<Dice>() || node.Get<ColliderRing>() || node.Get<MoveAmount>();
}

}  // namespace

// The game and the tapping draw from the same seed, so a seed repeats its match. The rules check
// has to exist before Attach, which hooks it up too; matches with friends go without it.
MatchRun::MatchRun(const Options& settings, std::uint64_t seed)
    : options(settings),
      trace(settings.trace),
      game({.seed = seed}),
      _random(seed),
      _startMillis(game.GetWorld().GetUtcMillis()) {
    if (settings.kind != Kind::Friends)
        _rulesCheck.emplace();
    Attach();
}

double MatchRun::GetSeconds() {
    return (game.GetWorld().GetUtcMillis() - _startMillis) / 1000.0;
}

// A share of 0 never comes true. Each call draws from the match's one generator, so an added or
// dropped call changes all later choices of a seed.
bool MatchRun::Chance(double share) {
    return Between(0, 1) < share;
}

double MatchRun::Between(double least, double most) {
    return std::uniform_real_distribution(least, most)(_random);
}

void MatchRun::Expect(bool condition, const std::string& otherwise) {
    if (!condition)
        _divergences.push_back(otherwise);
}

void MatchRun::ExpectCount(const std::string& what, int found, int expected) {
    Expect(found == expected,
           what + ": " + std::to_string(found) + " instead of " + std::to_string(expected));
}

// Counted in entry fees, with rank 0 as the first place. The prizes add up to the seats: 2 and 2
// for teams, 3 and 1 for four players, 2 and 1 for three, 2 for two. The player's own fee is not
// taken off here.
int MatchRun::PrizeInFees(int rank) const {
    if (options.mode == PlayMode::Team)
        return rank < 2 ? 2 : 0;
    if (rank == 0)
        return options.mode == PlayMode::FourPlayer ? 3 : 2;
    return rank == 1 && options.mode != PlayMode::TwoPlayer;
}

// Lists tappable nodes by path in brackets and other texts in quotes, so the message shows where
// the match got stuck.
void MatchRun::Stall(const std::string& problem) const {
    std::string screen;
    for (const VisibleNode& node : game.GetTree())
        screen += node.tappable ? " [" + node.path + "]" : node.text.empty() ? "" : " '" + node.text + "'";
    throw Stalled(problem + "; " + game.GetScene() + " shows" + screen);
}

void MatchRun::Attach(int device) {
    trace.Attach(device);
    MatchEvents::Get().onResumed.Subscribe([this] { CheckResume(); });
    if (_rulesCheck)
        _rulesCheck->Attach();
}

// The match and the wallet have to be read while the app still runs; CheckResume compares them
// with what comes back.
void MatchRun::Kill() {
    if (std::optional<GamePlayData> match = ReadMatch())
        _beforeKill = Killed{std::move(*match), ReadCoinsAndGems()};
    trace.NoteKilled();
    game.Kill();
}

// Taking the record out makes it serve one resume only. A resume without a kill noted by Kill is
// held to ResumedMatch instead, and its coins and gems are not compared.
void MatchRun::CheckResume() {
    const std::optional<Killed> killed = std::exchange(_beforeKill, std::nullopt);
    GamePlayData left = killed ? killed->match : *ResumedMatch();
    // A record with rolls left is resumed as rolled.
    if (!killed)
        left.isRolled = DiceRoller::IsRolledIn(left);
    std::vector<std::string> differences = CompareResumed(left, *ReadMatch());
    if (killed && killed->coinsAndGems != ReadCoinsAndGems())
        differences.push_back(
            fmt::format("coins and gems {} instead of {}", ReadCoinsAndGems(), killed->coinsAndGems));
    for (const std::string& difference : differences)
        _divergences.push_back("after a resume, " + difference);
}

// The condition is tested before the patience, so one that already holds costs no game time.
void MatchRun::WaitUntil(const std::function<bool()>& condition, const std::string& what, double patience) {
    for (double waited = 0; !condition(); waited += kLookInterval) {
        if (waited > patience)
            Stall("waited in vain for " + what);
        game.Wait(kLookInterval);
    }
}

// The slash makes the path match whole names: "Yes" fits "Popup/Yes" but not "Popup/SayYes".
bool MatchRun::IsTappable(std::string_view path) const {
    const std::string ending = "/" + std::string(path);
    return std::ranges::any_of(ListTappableNodes(game.GetApp().GetRuntime()), [&](const VisibleNode& node) {
        return node.node->GetPath().ends_with(ending);
    });
}

void MatchRun::Tap(const std::string& path) {
    WaitUntil([&] { return IsTappable(path); }, path);
    game.Tap(path);
}

void MatchRun::SkipFirstRun() {
    game.Set("CanShow", 1);
    game.Set("CanShowLanguageSelectionView", 1);
    game.Set("RunningTutorialIndexKey", -1);
}

void MatchRun::WaitForScene(const std::string& name) {
    WaitUntil(
        [&] {
            // The name alone is not enough, as loading or a transition may still be under way.
            return game.GetScene() == name && InLoading<LoadingManager>().IsDone() &&
                   !InHome<SceneHandler>().IsInTransition();
        },
        name);
}

void MatchRun::Think() {
    game.Wait(Between(drive::Driver::kFrameSeconds, kLongestThought));
    // A changed step count restarts the silence; otherwise the time since the last step keeps
    // growing until it stalls.
    if (std::exchange(_lastStepCount, trace.GetStepCount()) != trace.GetStepCount())
        _lastStepTime = GetSeconds();
    if (GetSeconds() - _lastStepTime > kLongestSilence)
        Stall("nobody rolls or moves");
    if (trace.GetStepCount() > kMostSteps)
        Stall("the match does not end");
}

bool MatchRun::TapAnOffer() {
    std::vector<VisibleNode> offers = ListTappableNodes(game.GetApp().GetRuntime());
    std::erase_if(offers, [](const VisibleNode& node) { return !IsOffer(*node.node); });
    if (offers.empty())
        return false;
    // Compared before the tap, while the match still stands as the offers show it.
    if (_rulesCheck) {
        for (const std::string& difference : _rulesCheck->Compare())
            _divergences.push_back("by the rules alone, " + difference);
    }
    const Vec2 point = offers[_random() % offers.size()].rect.GetCenter();
    game.Tap(point);
    // Now and then a double tap, the second at the same point whatever the first has changed
    // there.
    if (options.faults && Chance(0.1))
        game.Tap(point);
    return true;
}

void MatchRun::TapAtRandom() {
    // Up to 540 to either side of the canvas centre and 750 above or below it.
    game.Tap(GetCanvasSize() / 2.0f + kTableSize * Vec2{Between(-0.5, 0.5), Between(-0.5, 0.5)});
}

bool MatchRun::IsResultShown() const {
    for (const auto& popup : CustomBehaviour::FindObjsFromLibrary<BaseWinningPopup>()) {
        if (popup->GetNode().IsActiveSelf())
            return true;
    }
    return false;
}

}  // namespace sim
