/*
 * Switches a page and its button together, setting the button without a notification.
 */
#include "inventory/profile/tab.h"

#include "engine/ui/toggle.h"

namespace Zuvo::PlayerProfile {

void Tab::SetChosen(bool chosen) const {
    page->SetActive(chosen);
    button->SetOnWithoutNotify(chosen);
}

}  // namespace Zuvo::PlayerProfile
