#pragma once

#include <optional>
#include <string>

#include "engine/math/vec.h"
#include "engine/text/localization.h"

namespace Zuvo::Dadova {

// What the game below the screens asks of the screens' overlays. Each is a behaviour of the scene, found in
// its library, and may be absent.

// A short message that fades by itself.
class IToast {
public:
    // The values fill the term's "{VALUE_1}" to "{VALUE_3}", and may be terms themselves.
    virtual void ShowView(const std::string& term, Caption value1 = {}, Caption value2 = {},
                          Caption value3 = {}) = 0;

protected:
    ~IToast() = default;
};

// XP rising from where it was won, or from the panel's own place.
class IXpAnimation {
public:
    virtual void ShowXPAnimation(const std::string& amount, std::optional<Vec2> start) = 0;

protected:
    ~IXpAnimation() = default;
};

}  // namespace Zuvo::Dadova
