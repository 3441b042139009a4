#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"

namespace bench {

// Plays the game as a person would, by taps in canvas units, a little each frame. Each step waits for its
// moment and says when it is done; the script never blocks, since the window's loop owns the frames.
class Script {
public:
    Script(engine::Runtime& runtime, std::uint64_t seed) : _runtime(runtime), _random(seed) {}

    // Queues a tap on the one tappable node whose path ends in these whole names; false while there is none.
    bool Tap(std::string_view path);
    bool IsTappable(std::string_view path) const;
    // Taps one of the dice, pawns and move buttons that a match offers now and then, as a player would.
    void PlayATurn();
    void PressBack();

    bool IsSceneReady(std::string_view scene) const;
    bool IsResultShown() const;

private:
    engine::Runtime& _runtime;
    std::mt19937_64 _random;
    int _framesToThink = 0;
};

}  // namespace bench
