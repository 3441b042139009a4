#pragma once

#include <string>

#include "engine/text/localization.h"

// How online play speaks to the player in whichever scene is up. A scene without the view shows nothing.
namespace Zuvo::Dadova {

void ShowBusyView(bool isShown);
// A toast. The value fills the term's "{VALUE_1}".
void ShowNotice(const std::string& term, engine::Caption value = {});

}  // namespace Zuvo::Dadova
