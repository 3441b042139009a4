#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

// The illustrated rules of both variants.
void AddRulePopups(Node& popups);

}  // namespace Zuvo::Dadova
