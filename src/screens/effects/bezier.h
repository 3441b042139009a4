/*
 * Finds points on quadratic and cubic Bezier curves by repeated interpolation: t = 0 gives from, t
 * = 1 gives to, and the via points only pull.
 */
#pragma once

#include "engine/math/vec.h"

namespace Zuvo {

inline engine::Vec2 Bezier(engine::Vec2 from, engine::Vec2 via, engine::Vec2 to, float t) {
    return engine::Lerp(engine::Lerp(from, via, t), engine::Lerp(via, to, t), t);
}

inline engine::Vec2 Bezier(engine::Vec2 from, engine::Vec2 via1, engine::Vec2 via2, engine::Vec2 to,
                           float t) {
    return engine::Lerp(Bezier(from, via1, via2, t), Bezier(via1, via2, to, t), t);
}

}  // namespace Zuvo
