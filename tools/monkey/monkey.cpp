/*
 * Drives one game with weighted random actions and checks it after each of them. Run prepares the
 * device, then repeats Act, which picks an action and ends in Settle, where time passes, a closed
 * app is started again, and logged errors, the wallet and the chest are checked. A failed check
 * throws, and Run turns the exception into a report with the latest actions. At intervals
 * FindWayHome proves that the current screen can be left.
 */
#include "monkey/monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/lookup.h"
#include "core/time/custom_timer.h"
#include "core/wallet/data_manager.h"
#include "engine/core/scenes.h"
#include "engine/input/collider.h"
#include "engine/text/localization.h"
#include "inventory/chests/chest.h"
#include "inventory/chests/chest_opener.h"
#include "inventory/chests/chest_system_manager.h"

namespace monkey {

using namespace Zuvo;
using namespace Zuvo::Dadova;

namespace {

constexpr int kActionsBetweenHomeChecks = 500, kTriesToGetHome = 400;
constexpr std::size_t kActionsReported = 25;
constexpr double kMinute = 60, kHour = 3600, kDay = 24 * kHour;
// Covers blank, accented, emoji, markup, very long and format-like input.
const std::vector<std::string> kTypings{
    "Rook", "1234", "  ", "ñandú 🦊", "<color=#ff0000>", std::string(80, 'W'), "%s{0}\"\\"};

}  // namespace

// The game and the monkey's choices share one seed. All choices come from one generator, so an
// added or moved Draw changes everything that a seed does afterwards.
Monkey::Monkey(const MonkeyOptions& options)
    : _options(options), _game(options.driver), _random(options.driver.seed) {}

std::string Monkey::Run() {
    try {
        // A shift of -2.5 hours becomes -9,000,000 milliseconds.
        _game.GetDevice().clock.errorMillis = std::llround(_options.calendarShiftHours * kHour * 1000);
        Launch();
        if (_options.rich)
            MakeRich();
        for (int action = 1; action <= _options.actions; ++action) {
            Act();
            // The last action is checked too, so even a run of 100 actions looks for Home once. At
            // 1000 of 1000 both conditions hold, and it still looks once.
            if (action % kActionsBetweenHomeChecks == 0 || action == _options.actions)
                FindWayHome();
        }
        return "";
    } catch (const std::exception& fault) {
        return fmt::format("{}\nafter:\n  {}", fault.what(), fmt::join(_lastActions, "\n  "));
    }
}

void Monkey::MakeRich() {
    _game.Set("CanShow", 1);
    _game.Set("CanShowLanguageSelectionView", 1);
    _game.Set("RunningTutorialIndexKey", -1);
    // Stored as the language view stores it, so that it outlives the kill below.
    _game.Set("Language", _options.language);
    // The values above are set before the first frame. The wallet and the chests below belong to
    // the running game, which gets these five seconds to come up.
    Settle(5);
    Localization::SetLanguage(_options.language);
    Wallet().AddRewardValue(kCoin, 2'000'000);
    Wallet().AddRewardValue(kGem, 30'000);
    Wallet().AddRewardValue(kXp, 900);
    for (const ChestType type : {ChestType::Common, ChestType::Rare, ChestType::Epic})
        InHome<ChestSystem::ChestSystemManager>().AddChestToEmptySlot(type);
    Settle(0.1);
    Kill();
}

// The device is launched already, and reads its store at its first frame.
void Monkey::Launch() {
    if (_options.serverDownSeconds <= 0 || _isSeekingHome)
        return;
    _game.GetWorld().isServerUp = false;
    // At 10,000 elapsed milliseconds, 3 seconds of silence end at 13,000. Settle compares the
    // times and brings the server back.
    _serverBackAtMillis =
        _game.GetWorld().GetElapsedMillis() + std::llround(_options.serverDownSeconds * 1000);
}

void Monkey::Act() {
    // The count drops before the action is chosen. If Cut drew 3, the next two actions run
    // offline, and the third starts by restoring the network.
    if (_offlineActionsLeft > 0 && --_offlineActionsLeft == 0) {
        Note("net on");
        _game.SetNetwork(true);
    }
    ++_actionsByScene[_game.GetScene()];
    // A match lasts some hundred taps, and would never end if it were disturbed as often as Home is.
    const bool calm = _game.GetScene() != Constants::HOME_SCENE && Draw(4) > 0;
    // 999 falls through to tapping a control. Outside Home three actions in four are calm, which
    // cuts the chance of a kill from 6 in 1000 to 1.5.
    const int kind = calm ? 999 : Draw(1000);
    if (kind < 6) {
        Kill();
    } else if (kind < 18) {
        Leave();
    } else if (kind < 24) {
        Cut();
    } else if (kind < 64) {
        Note("back");
        _game.Back();
    } else if (kind < 94) {
        const std::string& text = kTypings[Draw(std::ssize(kTypings))];
        Note("type " + text);
        _game.Type(text);
    } else if (kind < 154) {
        Drag();
    } else if (kind < 204) {
        const Vec2 point = DrawPoint();
        Note(fmt::format("tap {} {}", point.x, point.y));
        _game.Tap(point);
    } else {
        TapAControl(false);
    }
    // Often too soon for any animation to end.
    constexpr double kPauses[] = {0, 0, 0.05, 0.2, 0.5, 0.5, 0.8, 1.2, 2.5};
    Settle(kPauses[Draw(std::ssize(kPauses))]);
    if (afterAction)
        afterAction();
}

// Prefers what it has tapped least, so that it gets everywhere; in a match it prefers to play.
void Monkey::TapAControl(bool seekingHome) {
    const std::vector<VisibleNode> controls = ListTappableNodes(_game.GetApp().GetRuntime());
    if (controls.empty())
        return Settle(0.5);
    const bool inMatch = _game.GetScene() != Constants::HOME_SCENE && !seekingHome;
    std::vector<double> weights;
    for (const VisibleNode& control : controls) {
        const bool plays = static_cast<bool>(control.node->Get<Collider>());
        // A control tapped three times weighs a quarter of an untapped one. In a match anything
        // with a collider weighs 20 however often it was tapped, so the counts matter just for the
        // rest.
        weights.push_back(inMatch && plays ? 20 : 1.0 / (1 + _taps[control.node->GetPath()]));
    }
    const VisibleNode& chosen =
        controls[std::discrete_distribution<int>(weights.begin(), weights.end())(_random)];
    const std::string path = chosen.node->GetPath();
    // In a match, a control without a collider that was tapped before is passed over two times in
    // three. The search for Home skips this rule, since such a control may be the way out.
    if (inMatch && !chosen.node->Get<Collider>() && _taps[path] > 0 && Draw(3) > 0)
        return Settle(0.5);
    ++_taps[path];
    Note("tap " + path);
    const bool twice = Draw(12) == 0;
    _game.Tap(chosen.rect.GetCenter());
    // The first tap may have closed the app.
    if (twice && _game.IsRunning())
        _game.Tap(chosen.rect.GetCenter());
}

void Monkey::Drag() {
    const Vec2 from = DrawPoint(), to = DrawPoint();
    Note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    _game.Drag(from, to, Draw(2) ? 0.1 : 1);
}

void Monkey::Leave() {
    constexpr double kAbsences[] = {1, 5, 30, 3 * kMinute, 2 * kHour, 9 * kHour, kDay, 6 * kDay};
    const double absence = kAbsences[Draw(std::ssize(kAbsences))];
    const bool pauses = Draw(4) > 0;
    Note(fmt::format("{} {} s", pauses ? "pause for" : "skip", absence));
    if (pauses)
        _game.Pause();
    // Without the pause, one time in four, the clock jumps while the app is in front.
    _game.Skip(absence);
    if (pauses)
        _game.Resume();
}

void Monkey::Kill() {
    // Two kills in three restart at once; the others stay away for 0 to 6 days.
    const double absence = Draw(3) == 0 ? Draw(7) * kDay : 0;
    Note(fmt::format("kill for {} s", absence));
    _game.Kill();
    _game.Skip(absence);
    _game.Start();
    // Launch comes between Start and the first frame, so that the game finds the server already
    // down.
    Launch();
    _game.Step();
}

void Monkey::Cut() {
    Note("net off");
    _game.SetNetwork(false);
    _offlineActionsLeft = 1 + Draw(40);
}

// No screen may be a dead end: with the network and the server back, taps and the back key alone must lead to
// Home.
void Monkey::FindWayHome() {
    Note("net and server on, and looking for Home");
    _game.SetNetwork(true);
    _game.GetWorld().isServerUp = true;
    _offlineActionsLeft = 0;
    // Going back may close the app, and Settle then starts it again. The flag keeps Launch from
    // taking the server down during the search.
    _isSeekingHome = true;
    for (int tries = 0; tries < kTriesToGetHome; ++tries) {
        Settle(1);
        // The button must be tappable, not merely present.
        if (std::ranges::any_of(_game.FindAll("TopBar/Settings"), &VisibleNode::tappable)) {
            _isSeekingHome = false;
            return;
        }
        if (Draw(2)) {
            Note("back");
            _game.Back();
        } else {
            TapAControl(true);
        }
    }
    throw std::runtime_error("No way on from the scene " + _game.GetScene());
}

void Monkey::Settle(double seconds) {
    _game.Wait(seconds);
    // Looked at after the wait, so the server can stay away longer than asked, by up to one wait.
    if (!_game.GetWorld().isServerUp && _game.GetWorld().GetElapsedMillis() >= _serverBackAtMillis) {
        Note("server back");
        _game.GetWorld().isServerUp = true;
    }
    // It may have answered Yes to the exit prompt.
    if (!_game.IsRunning()) {
        Note("start");
        _game.Start();
        Launch();
        _game.Step();
    }
    // An error thrown here is blamed on the latest actions, so it has to be collected after every
    // one of them.
    if (const auto errors = _game.TakeErrors(); !errors.empty())
        throw std::runtime_error("Logged error: " + errors.front());
    CheckWallet();
    CheckChest();
}

void Monkey::CheckWallet() const {
    // Without a data manager there is no balance to read yet.
    if (!*DataManager::Instance)
        return;
    for (const std::string& currency : {kCoin, kGem, kXp}) {
        if (Wallet().GetRewardValue(currency) < 0)
            throw std::runtime_error("Negative balance of " + currency);
    }
}

// A chest may be ready only once the trusted clock has reached its open time.
void Monkey::CheckChest() const {
    if (_game.GetScene() != Constants::HOME_SCENE)
        return;
    const auto opener = CustomBehaviour::FindObjFromLibrary<ChestSystem::ChestOpener>();
    if (!opener || !opener->activeChest || !opener->activeChest->IsUnlocked || !opener->activeChestData)
        return;
    if (!CustomTimer::HasReached(opener->activeChestData->GetOpenTime()))
        throw std::runtime_error("A chest opened before its time, at " +
                                 opener->activeChestData->chestOpenTime);
}

// Callers note an action before they perform it, so one that throws is the last in the report. The
// oldest entry goes first, which keeps the list at 25.
void Monkey::Note(std::string action) {
    if (_lastActions.size() == kActionsReported)
        _lastActions.pop_front();
    _lastActions.push_back(std::move(action));
}

Vec2 Monkey::DrawPoint() {
    const Vec2 canvas = GetCanvasSize();
    // A braced list is evaluated from left to right, so x is drawn before y and a seed gives the
    // same points everywhere.
    return {Draw(static_cast<int>(canvas.x)), Draw(static_cast<int>(canvas.y))};
}

}  // namespace monkey
