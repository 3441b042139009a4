/*
 * Drives one runtime by hand in steps of a sixtieth of a second, so that time passes only when a
 * test asks for it. Tap goes through Drag, which steps the runtime while it moves the pointer.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/input/input_dispatcher.h"

namespace engine {

// A bare runtime, which fails its test on an error that the test has not taken.
class StageTest : public testing::Test {
protected:
    ~StageTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i)
            runtime.Step(1.0 / 60);
    }
    // Takes two frames: one with the pointer down and one after it is up.
    void Tap(Vec2 point) { Drag(point, point, 1); }
    void Drag(Vec2 from, Vec2 to, int frames) {
        runtime.GetInput().PointerDown(from);
        for (int i = 1; i <= frames; ++i) {
            runtime.GetInput().PointerMove(Lerp(from, to, static_cast<float>(i) / frames));
            Frames();
        }
        runtime.GetInput().PointerUp(to);
        Frames();
    }

    // Declared before runtime, whose log callback writes here, so that it is built earlier and
    // destroyed later.
    std::vector<std::string> errors;
    Runtime runtime{{.log = [this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            errors.emplace_back(message);
    }}};
    Runtime::Scope scope{runtime};
    Node& root = runtime.GetRoot();
};

}  // namespace engine
