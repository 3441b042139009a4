/*
 * Rolls the credits by speed and frame time, and sends them round again.
 */
#include "screens/popups/credit_popup.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Zuvo::Dadova {

void CreditPopup::OnUpdate() {
    if (!canMove || Input::IsPointerDown())
        return;
    Vec2 position = transformContent->GetPosition() + moveDirection * moveSpeed * Time::Delta();
    // A text 900 high in a window of 600 jumps from below -900 to 600.
    if (position.y < -transformContent->GetSize().y)
        position.y = transformContent->GetParent()->GetSize().y;
    transformContent->SetPosition(position);
}

}  // namespace Zuvo::Dadova
