#pragma once

#include "platform/local/call_queue.h"
#include "platform/services.h"
#include "platform/system.h"

namespace platform {

// Our services depend on nothing that could be missing, so the check answers what it is told to.
class BuiltInServices : public Services {
public:
    explicit BuiltInServices(CallQueue& calls) : _calls(calls) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    std::string GetDefaultApp() const override { return "dadova"; }
    void SetLogLevel(ServiceLogLevel) override {}

    void SetStatus(DependencyStatus status) { _status = status; }

private:
    CallQueue& _calls;
    DependencyStatus _status = DependencyStatus::Available;
};

// Hands out a token, and passes on the messages that it is given.
class LocalPush : public Push {
public:
    LocalPush(CallQueue& calls, System& system) : _calls(calls), _system(system) {}

    void Subscribe(std::function<void(const std::string& token)> onToken,
                   std::function<void(const PushMessage&)> onMessage) override;
    void Deliver(PushMessage message);

private:
    CallQueue& _calls;
    System& _system;
    std::function<void(const PushMessage&)> _onMessage;
};

class ClipboardShareSheet : public ShareSheet {
public:
    ClipboardShareSheet(CallQueue& calls, Clipboard& clipboard) : _calls(calls), _clipboard(clipboard) {}

    void Share(const ShareContent& content, Completion done) override;

private:
    CallQueue& _calls;
    Clipboard& _clipboard;
};

}  // namespace platform
