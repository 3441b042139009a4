/*
 * Drives one running game from start to quit. The constructor hands the platform and the rooms
 * client to the globals that scenes read, then asks for the loading scene. Update feeds the
 * runtime one frame, and Save or Quit commits the preferences that the frame wrote. The
 * constructor, Update, Save and Quit each open a Runtime::Scope before anything else, because the
 * statics they use, such as Time and Scenes, belong to a runtime.
 */
#include "app/app.h"

#include "core/constants.h"
#include "core/device.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "online/room_service.h"
#include "platform/audio.h"
#include "scenes/scenes.h"
#include "screens/common/toast_massage_view.h"

namespace {

using namespace engine;
using Zuvo::Dadova::ToastMassageView;

constexpr double kCommitRetrySeconds = 1;
constexpr double kSaveWarningSeconds = 15;

}  // namespace

App::App(platform::Platform& platform, rooms::Client& rooms, RuntimeOptions options)
    : _platform(platform), _rooms(rooms), _runtime(std::move(options)) {
    const Runtime::Scope scope(_runtime);
    Zuvo::SetDevice(platform);
    Zuvo::Dadova::SetRooms(rooms);
    Zuvo::Dadova::RegisterScenes();
    Scenes::Load(Zuvo::Constants::LOADING_SCENE);
}

void App::Update(double seconds) {
    const Runtime::Scope scope(_runtime);
    // _isSilenced holds the state last sent, so the platform's audio is told only on the frame
    // where the pause begins or ends.
    if (std::exchange(_isSilenced, _runtime.IsPaused()) != _runtime.IsPaused())
        _platform.audio.SetPaused(_isSilenced);
    RunContained(nullptr, _platform.poll);
    _rooms.Poll();
    _runtime.Step(seconds);
}

void App::Save() {
    const Runtime::Scope scope(_runtime);
    // After a failed commit the store is left alone for a while: a failure at 10.0 seconds is
    // tried again from 11.0.
    if (Time::RealNow() >= _nextCommitTime)
        Commit();
}

void App::Quit() {
    const Runtime::Scope scope(_runtime);
    // The runtime quits first, so that whatever it writes on the way out is in the commit. That
    // commit ignores the retry delay.
    _runtime.Quit();
    Commit();
}

void App::Commit() {
    try {
        _platform.preferences.Commit();
        _saveFailure.clear();
    } catch (const platform::StorageError& error) {
        _nextCommitTime = Time::RealNow() + kCommitRetrySeconds;
        ReportSaveFailure(error.what());
    }
}

// The writes stay pending, so nothing is lost if the player makes room before leaving.
void App::ReportSaveFailure(const std::string& message) {
    // A failure that repeats every second is logged once. A successful commit clears the text, so
    // the same failure later is logged again.
    if (std::exchange(_saveFailure, message) != message)
        Log::Error(message);
    const auto toast =
        Scenes::GetActiveName().empty() ? nullptr : _runtime.GetRoot().GetInChildren<ToastMassageView>();
    // The next warning time moves only when a toast is really shown, so a failure before any scene
    // is active still gets its warning later.
    if (toast && Time::RealNow() >= _nextWarningTime) {
        _nextWarningTime = Time::RealNow() + kSaveWarningSeconds;
        toast->ShowView("Save failed");
    }
}
