#pragma once

// How the events' screens, which cover Home, show the top bar's counters.
namespace Zuvo::Counters {

void HideAll();
void ShowGemsAbove();
void ShowCoinsAndGemsAbove();
// All three, back in their place under the popups.
void Restore();

}  // namespace Zuvo::Counters
