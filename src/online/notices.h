#pragma once

#include <string>

// How online play speaks to the player in whichever scene is up. A scene without the view shows nothing.
namespace Zuvo::Dadova {

void ShowBusyView(bool isShown);
bool IsBusyViewShown();
// A toast.
void ShowNotice(const std::string& term);

}  // namespace Zuvo::Dadova
