#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Runtime;

struct WindowOptions {
    std::string title;
    // The art for the task bar, by sprite name.
    std::string icon;
    // Made smaller where the display is.
    int width = 540;
    int height = 960;
};

// A resizable desktop window that shows one runtime and feeds it mouse, touch and keyboard.
class Window {
public:
    // Throws when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    // Until the window is closed or `frame` returns false. `frame` gets the seconds since its last call and
    // steps the runtime. Minimising pauses the runtime; `frame` then still runs, a few times a second.
    void Run(Runtime& runtime, const std::function<bool(double seconds)>& frame);
    void SetTargetFrameRate(int framesPerSecond);

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
