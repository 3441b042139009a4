#pragma once

#include "core/behaviour.h"

namespace Zuvo::Dadova {

class BaseView;

// The settings, with the language view and the credits that they open. Only Home offers the tutorial.
void AddSettingPopups(Node& popups, bool offersTutorial);
// The menu, the settings and the quit prompt of a match. Returns the prompt, for the back key.
BaseView& AddMatchPopups(Node& popups);
// The prompt that the back key opens in Home.
BaseView& AddExitPopup(Node& popups);
void AddResumePopup(Node& popups);

}  // namespace Zuvo::Dadova
