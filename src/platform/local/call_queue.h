#pragma once

#include <deque>
#include <functional>

namespace platform {

// Completions that wait for the next poll, so that none runs inside the call that asked for it.
class CallQueue {
public:
    void Post(std::function<void()> call) { _calls.push_back(std::move(call)); }

    // Runs those that were waiting when it began. If one throws, the rest stay queued.
    void Drain() {
        for (std::size_t left = _calls.size(); left > 0; --left) {
            const std::function<void()> call = std::move(_calls.front());
            _calls.pop_front();
            call();
        }
    }

private:
    std::deque<std::function<void()>> _calls;
};

}  // namespace platform
