/*
 * Opens the window with its renderer and drives the program's loop. Each turn handles the waiting
 * events, calls the frame function, draws if the runtime asks for it, uses a little time for
 * preloading and sleeps until the next frame is due. Window events pause, resume or resize the
 * runtime, and input events go to its dispatcher in canvas coordinates. Setup failures are thrown
 * as exceptions with SDL's own message.
 */
#include "engine/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/assets/sprite.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/draw/painter.h"
#include "engine/input/input_dispatcher.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Still five turns a second, so that the event that resumes the program is noticed.
constexpr Duration kPausedFrame{0.2};
// Of the time between frames, at most this much goes to making what a new scene may show.
constexpr Duration kPreloadSlice{0.004};
constexpr float kLargestShareOfDisplay = 0.92f;
constexpr int kIconSize = 128;

// Throws on null, so the pointers that the window keeps are set from the start.
template <class T>
T* Require(T* made, const char* what) {
    if (!made)
        throw std::runtime_error(std::string("Cannot open the ") + what + ": " + SDL_GetError());
    return made;
}

// Ties the video subsystem to an object's lifetime. If the constructor throws, the destructor
// doesn't run, so only a successful start is undone.
struct Video {
    Video() {
        // The hints come before the subsystem starts, since some are read only while it or the
        // window is being set up.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // SDL's software renderer draws into the window's surface, which on X11 would otherwise be a texture
        // of a GL renderer: that loads the whole GL stack, some 60 MiB, only to copy pixels.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("Cannot open the display: ") + SDL_GetError());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const WindowOptions& options) {
    float scale = 1;
    // A window 1200 high on a display with 1000 usable is scaled by about 0.77 to some 920, and
    // its width by the same factor. If the bounds can't be read, the size stays as asked.
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0 && display.h < options.height)
        scale = kLargestShareOfDisplay * static_cast<float>(display.h) / static_cast<float>(options.height);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(options.width * scale), static_cast<int>(options.height * scale),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void SetIcon(SDL_Window* window, const Sprite& sprite) {
    const std::string& svg = sprite.GetSource();
    if (svg.empty())
        return;
    // Reads straight from the string without copying it, so the string has to outlive the loading
    // below.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, kIconSize, kIconSize);
    SDL_RWclose(source);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void HandleKey(const SDL_KeyboardEvent& event, InputDispatcher& input) {
    const SDL_Keycode code = event.keysym.sym;
    // Pasted text takes the same path as typed text. SDL allocates the string, so SDL has to free
    // it.
    if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        char* pasted = SDL_GetClipboardText();
        input.TypeText(pasted);
        SDL_free(pasted);
    } else if (!event.repeat || code == SDLK_BACKSPACE) {
        // Other codes pass through unchanged, so the values of Key have to agree with SDL's key
        // codes.
        input.PressKey(code == SDLK_AC_BACK ? Key::Back : code == SDLK_KP_ENTER ? Key::Enter : Key{code});
    }
}

}  // namespace

class Window::Impl {
public:
    explicit Impl(const WindowOptions& options)
        : _icon(options.icon),
          _window(Require(OpenWindow(options), "window"), SDL_DestroyWindow),
          _renderer(Require(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "renderer"),
                    SDL_DestroyRenderer) {
        SDL_SetWindowMinimumSize(_window.get(), 270, 480);
    }

    // Returns when the window is closed or when `frame` returns false; in the second case the turn
    // ends at once, without drawing.
    void Run(Runtime& runtime, const std::function<bool(double)>& frame) {
        runtime.SetScreenSize(GetPixelSize());
        auto last = Clock::now(), due = last;
        while (Pump(runtime)) {
            const auto now = Clock::now();
            // The seconds run from the start of the last turn to the start of this one, with
            // drawing and sleep included. In the first turn they are close to 0.
            if (!frame(Duration(now - std::exchange(last, now)).count()))
                return;
            FrameTimes times{.step = Duration(Clock::now() - now).count()};
            // The pause is tested first, so a request made during it isn't taken and is still
            // there on resuming.
            if (!runtime.IsPaused() && runtime.TakeDrawRequest())
                Present(runtime, times);
            // Called every turn; isDrawn tells whether the draw and present times were filled in.
            if (observer)
                observer(times);
            // Rasterising it took a few milliseconds before the first frame.
            if (times.isDrawn && !_icon.empty())
                SetIcon(_window.get(), Sprite(std::exchange(_icon, {})));
            if (afterFrame)
                afterFrame();
            // Runs after the frame is shown and before the sleep, so it mostly uses time that
            // would be spent waiting.
            if (_painter.HasPreloading()) {
                const Runtime::Scope scope(runtime);
                _painter.PreloadSome(kPreloadSlice.count());
            }
            const Duration step = runtime.IsPaused() ? kPausedFrame : frameTime;
            // Adding the step to the last due time, not to now, keeps small delays from adding up.
            // The maximum drops missed frames instead of catching up: with a step of 16 ms, a turn
            // that takes 40 ms is followed at once by the next, which is then due at 56.
            due = std::max(due + std::chrono::duration_cast<Clock::duration>(step), Clock::now());
            std::this_thread::sleep_until(due);
        }
    }

    Duration frameTime{1.0 / 60};
    std::function<void(const FrameTimes&)> observer;
    std::function<void()> afterFrame;

    std::string GetRendererName() const {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(_renderer.get(), &info) == 0 ? info.name : "";
    }

private:
    Vec2 GetPixelSize() const {
        glm::ivec2 size{};
        SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
        return size;
    }

    // Events come in window points, of which a dense display has fewer than pixels.
    Vec2 ToCanvas(const Runtime& runtime, int x, int y) const {
        glm::ivec2 points{};
        SDL_GetWindowSize(_window.get(), &points.x, &points.y);
        const Vec2 pixels = GetPixelSize();
        // With 400 points over 800 pixels, x = 100 becomes pixel 200, which the viewport then maps
        // to the canvas.
        return Viewport(runtime.GetRoot().GetSize(), pixels).ToCanvas(Vec2{x, y} * pixels / Vec2(points));
    }

    void Present(Runtime& runtime, FrameTimes& times) {
        const Runtime::Scope scope(runtime);
        const auto start = Clock::now();
        // Only queues the scene; the pictures are made later, in the loop's spare time.
        PreloadNewScene();
        _painter.DrawFrame(runtime.GetRoot(), GetPixelSize());
        // Splits the time in two, because presenting may also wait for the display's refresh.
        const auto drawn = Clock::now();
        SDL_RenderPresent(_renderer.get());
        times.draw = Duration(drawn - start).count();
        times.present = Duration(Clock::now() - drawn).count();
        times.isDrawn = true;
        // Not part of this frame: it lets the frames after draw less.
        _painter.PaintStillGround();
    }

    // Once a scene is shown, what it may show later is made in the time between frames, so that no frame
    // waits for its pictures or digits.
    void PreloadNewScene() {
        // Leaves the stored id alone, so the scene is looked at again at a later frame.
        if (Scenes::GetActiveName().empty() || Scenes::IsLoading())
            return;
        Node& scene = Scenes::GetActiveRoot();
        // Queues a scene once, at the first frame drawn with it as the active one.
        if (std::exchange(_preloadedScene, scene.GetInstanceId()) != scene.GetInstanceId())
            _painter.QueuePreload(scene);
    }

    // Empties the event queue and returns false as soon as a request to quit turns up.
    bool Pump(Runtime& runtime) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return false;
            if (event.type == SDL_WINDOWEVENT)
                HandleWindowEvent(event.window, runtime);
            // A reset of the device loses the textures' contents, so they have to be made again.
            if (event.type == SDL_RENDER_DEVICE_RESET)
                _painter.DropTextures();
            // Tested for each event, after window events are handled: input that follows a
            // minimise in the same batch is already ignored.
            if (!runtime.IsPaused())
                HandleInput(event, runtime);
        }
        return true;
    }

    void HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                return runtime.Pause();
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
                return runtime.Resume();
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Asks the renderer for the size, since the event gives it in points.
                return runtime.SetScreenSize(GetPixelSize());
            case SDL_WINDOWEVENT_EXPOSED:
                // Frames are drawn only on request, so an uncovered window would otherwise not be
                // repainted.
                return runtime.RequestDraw();
        }
    }

    // SDL reports the first finger on a touch screen as the mouse.
    void HandleInput(const SDL_Event& event, Runtime& runtime) {
        InputDispatcher& input = runtime.GetInput();
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.button != SDL_BUTTON_LEFT)
                    return;
                const Vec2 position = ToCanvas(runtime, event.button.x, event.button.y);
                return event.button.state == SDL_PRESSED ? input.PointerDown(position)
                                                         : input.PointerUp(position);
            }
            case SDL_MOUSEMOTION:
                // Remembered for the wheel, whose events are handled without a position of their
                // own.
                _pointer = ToCanvas(runtime, event.motion.x, event.motion.y);
                return input.PointerMove(_pointer);
            case SDL_MOUSEWHEEL:
                // The precise value keeps the fractions of a notch that touchpads send.
                return input.Wheel(_pointer, event.wheel.preciseY);
            case SDL_KEYDOWN:
                return HandleKey(event.key, input);
            case SDL_TEXTINPUT:
                return input.TypeText(event.text.text);
        }
    }

    // The order of these members matters: they are made from top to bottom and destroyed in
    // reverse, so the painter goes before its renderer, the renderer before the window, and the
    // video subsystem last.
    Video _video;
    // Set once the first frame is shown.
    std::string _icon;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _renderer;
    Painter _painter{_renderer.get()};
    Vec2 _pointer{};
    int _preloadedScene = -1;
};

Window::Window(const WindowOptions& options) : _impl(std::make_unique<Impl>(options)) {}

// Defined here, where Impl is complete, as the unique pointer needs for deleting it.
Window::~Window() = default;

void Window::Run(Runtime& runtime, const std::function<bool(double)>& frame) {
    _impl->Run(runtime, frame);
}

void Window::SetFrameObserver(std::function<void(const FrameTimes&)> observer) {
    _impl->observer = std::move(observer);
}

void Window::SetAfterFrame(std::function<void()> work) {
    _impl->afterFrame = std::move(work);
}

std::string Window::GetRendererName() const {
    return _impl->GetRendererName();
}

void Window::SetTargetFrameRate(int framesPerSecond) {
    // Zero or less is ignored and leaves the former rate; 30 gives a step of about 33 ms.
    if (framesPerSecond > 0)
        _impl->frameTime = Duration(1.0 / framesPerSecond);
}

}  // namespace engine
