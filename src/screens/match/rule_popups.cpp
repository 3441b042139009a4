/*
 * Flips a rule popup between its two pages when a drag ends far enough sideways from where it was
 * pressed.
 */
#include "screens/match/rule_popups.h"

#include <cmath>

namespace Zuvo::Dadova {

void SwipeEffect::OnEndDrag(const PointerEvent& event) {
    // With a swipeRange of 50, a drag of 50 does nothing, while 51 to either side turns the page.
    if (std::abs(event.position.x - event.pressPosition.x) > swipeRange)
        TurnPage();
}

void SwipeEffect::TurnPage() {
    for (const Ref<Node>& first : {selectImage1, ruleImage, swipeText})
        first->SetActive(active);
    for (const Ref<Node>& second : {selectImage2, secondPage})
        second->SetActive(!active);
    active = !active;
}

}  // namespace Zuvo::Dadova
