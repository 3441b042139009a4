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

// How long the parts of one turn of the window's loop took, in seconds.
struct FrameTimes {
    // The frame function: the game's own work.
    double step = 0;
    // Turning the tree into draw calls; none when nothing changed.
    double draw = 0;
    // The renderer finishing the frame and showing it.
    double present = 0;
    bool isDrawn = false;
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
    // Told of each turn of the loop, after the frame is shown.
    void SetFrameObserver(std::function<void(const FrameTimes&)> observer);
    // Runs in each turn of the loop once the frame is shown, in the time left before the next: for work
    // that must not delay what the player sees, such as saving.
    void SetAfterFrame(std::function<void()> work);
    // Such as "opengl" or "software".
    std::string GetRendererName() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
