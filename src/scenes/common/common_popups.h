#pragma once

#include "core/behaviour.h"

// Views that several scenes hold a copy of.
namespace Zuvo::Dadova {

// Returns the view's node.
Node& AddLanguageView(Node& parent);
void AddNoAdsPopup(Node& parent);
void AddBufferingView(Node& parent);

}  // namespace Zuvo::Dadova
