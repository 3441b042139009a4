/*
 * Shows a fill amount by moving the bar's right edge inwards.
 */
#include "core/components/ui_perfect_fill.h"

#include "engine/core/node.h"

namespace Zuvo {

void UIPerfectFill::CheckForReference() {
    if (!rectTransform)
        rectTransform = GetNode();
}

void UIPerfectFill::Fill(float fillAmount) {
    CheckForReference();
    // With totalWidth 200, an amount of 0.25 gives -150, so the right inset is 150. Amounts
    // outside 0 to 1 draw as empty or full.
    offset.x = minusOne * Lerp(totalWidth, zero, Clamp01(fillAmount));
    rectTransform->Fill({0, offset.y, -offset.x, 0});
    fill = fillAmount;
}

}  // namespace Zuvo
