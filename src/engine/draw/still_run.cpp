#include "engine/draw/still_run.h"

#include <boost/container_hash/hash.hpp>

namespace engine {
namespace {

// A placement joins the run once it has been drawn the same way for this many frames, so that what moves
// now and then does not have the picture painted again each time.
constexpr std::uint64_t kStillFrames = 30;

}  // namespace

std::size_t StillRun::Sign(const Placement& place) {
    std::size_t seed = 0;
    boost::hash_combine(seed, place.node);
    boost::hash_combine(seed, StageWalk::GetLooks(*place.node));
    const Affine& map = place.transform;
    for (const float value :
         {map.x.x, map.x.y, map.y.x, map.y.y, map.origin.x, map.origin.y, place.clip.min.x, place.clip.min.y,
          place.clip.size.x, place.clip.size.y, place.alpha, place.zoom})
        boost::hash_combine(seed, value);
    boost::hash_combine(seed, place.grey);
    return seed;
}

std::size_t StillRun::SignRun(std::size_t length) const {
    std::size_t seed = length;
    for (std::size_t i = 0; i < length; ++i)
        boost::hash_combine(seed, _entries[i].signature);
    return seed;
}

StillRun::Plan StillRun::Update(std::span<const Placement> drawn) {
    ++_frame;
    _entries.resize(drawn.size());
    std::size_t still = 0;
    bool leading = true;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::size_t signature = Sign(drawn[i]);
        if (_entries[i].signature != signature || _entries[i].since == 0)
            _entries[i] = {signature, _frame};
        leading = leading && _frame - _entries[i].since >= kStillFrames;
        still += leading ? 1 : 0;
    }
    const bool holds = _shown > 0 && _shown <= drawn.size() && SignRun(_shown) == _shownSignature;
    if (!holds)
        _shown = 0;
    _toPaint = still != _shown ? still : 0;
    return {_shown, _toPaint};
}

void StillRun::Painted() {
    if (_toPaint == 0)
        return;
    _shown = std::exchange(_toPaint, 0);
    _shownSignature = SignRun(_shown);
}

}  // namespace engine
