#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// The credits, which roll for as long as nothing is held down, and then roll again.
class CreditPopup : public BaseView {
public:
    // Anchored by its top to the top of a window that clips it.
    Ref<Node> transformContent;
    float moveSpeed = 0;
    bool canMove = true;
    Vec2 moveDirection{0, -1};

    void OnEnable() override { transformContent->SetPosition({}); }
    void OnUpdate() override;
};

}  // namespace Zuvo::Dadova
