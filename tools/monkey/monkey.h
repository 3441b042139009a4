#pragma once

#include <deque>
#include <map>
#include <random>

#include "drive/driver.h"

namespace monkey {

struct MonkeyOptions {
    drive::DriverOptions driver;
    int actions = 2000;
    // Past the tutorials, with a full wallet and chests, instead of a fresh install.
    bool rich = false;
    // For a rich install; a fresh one picks its own.
    std::string language = "en";
    // After every launch the server does not answer for this long, so the trusted clock starts unset.
    double serverDownSeconds = 0;
    // How far the device's own calendar is set from the true time.
    double calendarShiftHours = 0;
};

// Plays one device at random: taps, drags, types, goes back, pauses, cuts the network, skips days and kills.
class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options);

    // What went wrong first, with the actions that led there; empty after a clean run.
    std::string Run();
    drive::Driver& GetGame() { return _game; }
    // How many actions were taken in each scene, to show that a run got past Home.
    const std::map<std::string, int>& GetActionsByScene() const { return _actionsByScene; }

    // Called after each action.
    std::function<void()> afterAction;

private:
    void MakeRich();
    void Act();
    void TapAControl(bool seekingHome);
    void Drag();
    void Leave();
    void Kill();
    void Cut();
    void CheckWallet() const;
    void CheckChest() const;
    void Launch();
    void FindWayHome();
    void Note(std::string action);
    void Settle(double seconds);

    int Draw(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }
    engine::Vec2 DrawPoint();

    MonkeyOptions _options;
    drive::Driver _game;
    std::mt19937_64 _random;
    std::map<std::string, int> _taps;
    std::map<std::string, int> _actionsByScene;
    std::deque<std::string> _lastActions;
    int _offlineActionsLeft = 0;
    std::int64_t _serverBackAtMillis = 0;
    // The way home is sought with the network and the server up, also after the app has quit meanwhile.
    bool _isSeekingHome = false;
};

}  // namespace monkey
