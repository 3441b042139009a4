#pragma once

#include "engine/core/scenes.h"
#include "support/game_test.h"

// A player who taps only what a tutorial points at.
class TutorialTest : public GameTest {
protected:
    // While a tutorial runs, that is the one control that takes taps, beside Skip and the replay link.
    std::optional<engine::VisibleNode> FindHighlight() {
        auto controls = engine::ListTappableNodes(game.GetApp().GetRuntime());
        std::erase_if(controls, [](const auto& control) {
            return control.node->GetName() == "Skip" || control.node->GetName() == "Replay";
        });
        return controls.size() == 1 ? std::optional(controls[0]) : std::nullopt;
    }
    void WaitForAHighlight() {
        WaitUntil([&] { return FindHighlight().has_value(); }, "a highlight");
    }
    void TapTheHighlight() {
        WaitForAHighlight();
        game.Tap(FindHighlight()->rect.GetCenter());
    }
};
