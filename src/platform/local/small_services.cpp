/*
 * Answers service requests on the device itself, and posts each callback to the shared queue, so
 * none runs inside the call that asked for it.
 */
#include "platform/local/small_services.h"

namespace platform {

void BuiltInServices::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The status is read when the queued call runs, so a SetStatus before then still counts.
    _calls.Post([this, done = std::move(done)] { done(_status); });
}

void LocalPush::Subscribe(std::function<void(const std::string& token)> onToken,
                          std::function<void(const PushMessage&)> onMessage) {
    _onMessage = std::move(onMessage);
    _calls.Post([onToken = std::move(onToken), token = _system.NewUniqueId()] { onToken(token); });
}

void LocalPush::Deliver(PushMessage message) {
    // The handler is looked up when the call runs. A message that finds no subscriber by then is
    // dropped.
    _calls.Post([this, message = std::move(message)] {
        if (_onMessage)
            _onMessage(message);
    });
}

void ClipboardShareSheet::Share(const ShareContent& content, Completion done) {
    // Text that already holds the address is copied as it is; otherwise the address follows after
    // a space.
    const bool addsUrl = content.text.find(content.url) == std::string::npos;
    _clipboard.SetText(addsUrl ? content.text + " " + content.url : content.text);
    if (done)
        _calls.Post([done = std::move(done)] { done(ShareResult::Shared, kClipboardTarget); });
}

}  // namespace platform
