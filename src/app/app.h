#pragma once

#include "engine/core/runtime.h"
#include "platform/platform.h"

namespace rooms {
class Client;
}

// One running game on one device. Destroying it is a kill; call Quit first for an orderly end.
class App {
public:
    // The first frame loads the first scene. The platform and the client have to outlive the app.
    App(platform::Platform& platform, rooms::Client& rooms, engine::RuntimeOptions options);

    // One frame. What it wrote to the store is committed as a whole when it ends.
    void Step(double seconds) {
        Update(seconds);
        Save();
    }
    // The same in two parts, for a window: the frame, and once it is shown, the commit of what it wrote,
    // which so does not delay it.
    void Update(double seconds);
    void Save();
    void Skip(double seconds) { _runtime.Skip(seconds); }
    void Quit();

    engine::Runtime& GetRuntime() { return _runtime; }
    // Why the last commit failed; empty when everything is saved.
    const std::string& GetSaveFailure() const { return _saveFailure; }

private:
    void Commit();
    void ReportSaveFailure(const std::string& message);

    platform::Platform& _platform;
    rooms::Client& _rooms;
    engine::Runtime _runtime;
    bool _isSilenced = false;
    std::string _saveFailure;
    double _nextCommitTime = 0;
    double _nextWarningTime = 0;
};
