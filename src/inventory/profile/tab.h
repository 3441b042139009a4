#pragma once

#include "core/behaviour.h"

namespace Zuvo::PlayerProfile {

// A page of a view, and the look of its button while it is the one shown.
struct Tab {
    Ref<Node> page;
    Ref<Toggle> button;

    void SetChosen(bool chosen) const;
};

}  // namespace Zuvo::PlayerProfile
