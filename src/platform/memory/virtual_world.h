#pragma once

#include <cstdint>
#include <functional>

#include "platform/remote_config.h"

namespace platform {

// What simulated devices share: the true time, which moves only when told to, and the web server.
class VirtualWorld {
public:
    explicit VirtualWorld(std::int64_t startUtcMillis) : _startUtcMillis(startUtcMillis) {}

    void Advance(std::int64_t micros) { _elapsedMicros += micros; }
    std::int64_t GetElapsedMillis() const { return _elapsedMicros / 1000; }
    std::int64_t GetUtcMillis() const { return _startUtcMillis + GetElapsedMillis(); }

    bool isServerUp = true;
    // The remote configuration that the server offers; `configOverrides` replace single texts of it.
    std::function<ConfigTexts()> serverConfig;
    ConfigTexts configOverrides;

private:
    std::int64_t _startUtcMillis;
    std::int64_t _elapsedMicros = 0;
};

}  // namespace platform
