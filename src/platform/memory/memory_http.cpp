/*
 * Plays both the network and the server for a simulated device. Send only notes a transfer with
 * the times at which it would be answered or given up, and Poll later completes it by the world's
 * clock. The caller holds the same response object that Poll fills in.
 */
#include "platform/memory/memory_http.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

namespace platform {

HttpRequest MemoryHttp::Send(HttpMethod method, const std::string& url, int timeoutSeconds) {
    const std::int64_t now = _world.GetElapsedMillis();
    // The delay counts once each way. Sent at 0 with a delay of 200 and a timeout of 10 seconds,
    // the answer is due at 400 and the call is given up at 10000. Both are fixed now, so a later
    // change of delay does not touch this transfer.
    _transfers.push_back({std::make_shared<HttpResponse>(), method, url, now + 2 * _network.delayMillis,
                          now + timeoutSeconds * std::int64_t{1000}});
    return _transfers.back().response;
}

Reachability MemoryHttp::GetReachability() const {
    return _network.isOn ? Reachability::LocalAreaNetwork : Reachability::NotReachable;
}

void MemoryHttp::Poll() {
    const std::int64_t now = _world.GetElapsedMillis();
    std::erase_if(_transfers, [&](const Transfer& transfer) {
        // Compares the planned times, not the time of the poll. An answer due at 400 still
        // succeeds when the first poll comes at 11000, while one due at 12000 fails once 10000 is
        // reached.
        const bool isTooSlow = transfer.answerAtMillis > transfer.giveUpAtMillis;
        // Losing the network or the server fails every open transfer at the next poll, even one
        // whose answer was due.
        if (!_network.isOn || !_world.isServerUp || (isTooSlow && now >= transfer.giveUpAtMillis))
            transfer.response->result = HttpResult::ConnectionError;
        else if (now >= transfer.answerAtMillis)
            *transfer.response = Answer(transfer);
        return transfer.response->IsDone();
    });
}

HttpResponse MemoryHttp::Answer(const Transfer& transfer) const {
    // The world's true time, without the error of the device's clock, so the game can learn the
    // right date from the header.
    const std::tm date = fmt::gmtime(static_cast<std::time_t>(_world.GetUtcMillis() / 1000));
    HttpResponse response{.result = HttpResult::Success,
                          .status = 200,
                          .headers = {{"Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", date)}}};
    // Other requests succeed with an empty body.
    if (transfer.method == HttpMethod::Get && transfer.url.ends_with("/config")) {
        ConfigTexts texts = _world.configOverrides;
        // A merge keeps the keys that are already there, so the overrides win over the server's
        // own config.
        if (_world.serverConfig)
            texts.merge(_world.serverConfig());
        response.body = nlohmann::json(texts).dump();
    }
    return response;
}

}  // namespace platform
