#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/stage_walk.h"

namespace engine {

// Of what a frame draws, back to front, finds the leading run that has been drawn the same way for a while,
// such as a match's ground and board under its pawns and panels. A picture of that run can stand for it
// until any of it changes.
class StillRun {
public:
    // What the picture may show for this frame.
    struct Plan {
        // How many of the frame's first placements the picture shows; none when it must not be used.
        std::size_t shown = 0;
        // How many it should show from the next frame on, when that differs: it is to be painted anew.
        std::size_t toPaint = 0;
    };

    // Once a frame, with all that it draws.
    Plan Update(std::span<const Placement> drawn);
    // The run has been painted as planned, from what the frame drew.
    void Painted();
    // The picture is gone.
    void Forget() { _shown = 0; }

private:
    struct Entry {
        std::size_t signature = 0;
        std::uint64_t since = 0;
    };

    static std::size_t Sign(const Placement& place);
    std::size_t SignRun(std::size_t length) const;

    std::vector<Entry> _entries;
    std::uint64_t _frame = 0;
    std::size_t _shown = 0, _shownSignature = 0, _toPaint = 0;
};

}  // namespace engine
