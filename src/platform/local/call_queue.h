#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Completions that wait for the next poll, so that none runs inside the call that asked for it.
class CallQueue {
public:
    void Post(std::function<void()> call) { _calls.push_back(std::move(call)); }

    void Drain() {
        for (const auto& call : std::exchange(_calls, {}))
            call();
    }

private:
    std::vector<std::function<void()>> _calls;
};

}  // namespace platform
