#pragma once

#include "core/behaviour.h"
#include "core/shell/base_view.h"
#include "engine/input/handlers.h"

namespace Zuvo::Dadova {

class ClassicRulePopup : public BaseView {};
class SpanishRulePopup : public BaseView {};

// Turns between a rule popup's two pages on a swipe in either direction.
class SwipeEffect : public Component, public DragHandler {
public:
    // The page dots.
    Ref<Node> selectImage1;
    Ref<Node> selectImage2;
    Ref<Node> ruleImage;
    Ref<Node> secondPage;
    Ref<Node> swipeText;
    float swipeRange = 0;
    // The first page comes next.
    bool active = false;

    void TurnPage();
    void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace Zuvo::Dadova
