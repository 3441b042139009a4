/*
 * Sets which of the top bar's counters show and at what sorting order, each public function being
 * one fixed choice passed to Show.
 */
#include "events/counters.h"

#include "core/lookup.h"
#include "screens/top_bar/top_bar.h"
#include "screens/top_bar/ui_holders.h"

namespace Zuvo::Counters {
namespace {

using namespace Dadova;

constexpr int kInPlace = 0, kAbovePopups = 3;

void Show(bool xp, bool coins, bool gems, bool isAnimated, int order) {
    // The order goes to both holders even when one is hidden; xp has no order to set.
    InScene<TopBar>().SetTopBar(xp, coins, gems, isAnimated);
    InScene<CoinUIHolder>().SetCoinSortingOrder(order);
    InScene<GemUiHolder>().SetGemSortingOrder(order);
}

}  // namespace

void HideAll() {
    Show(false, false, false, false, kInPlace);
}

void ShowGemsAbove() {
    Show(false, false, true, false, kAbovePopups);
}

void ShowCoinsAndGemsAbove() {
    Show(false, true, true, true, kAbovePopups);
}

void Restore() {
    Show(true, true, true, true, kInPlace);
}

}  // namespace Zuvo::Counters
