#pragma once

#include "scenes/scenes.h"
#include "screens/common/language_selection_view.h"

namespace Zuvo::Dadova {

class TermsAndConditionView;

// The first scene. Its kept library holds the services, and the views that may open over any later scene.
void BuildLoadingScene(Node& scene);

void AddAudio(Node& kept);
// Analytics, remote configuration with its records, and their start-up.
void AddServices(Node& kept);
void AddAds(Node& kept);
void AddUpdatePopup(Node& parent);
TermsAndConditionView& AddTermsView(Node& parent);

}  // namespace Zuvo::Dadova
