/*
 * Sends one GET request and looks at it once a frame until it is done, so the game keeps running
 * meanwhile. The body or the failure goes to the log alone; no count or setting changes.
 */
#include "core/wallet/data_syncher.h"

#include "core/device.h"
#include "engine/core/log.h"
#include "platform/http.h"

namespace Zuvo::Dadova {

Task DataSyncher::Fetch() {
    constexpr int kTimeoutSeconds = 10;
    const platform::HttpRequest request =
        Device().http.Send(platform::HttpMethod::Get, serviceUrl + "?table=Sheet1", kTimeoutSeconds);
    while (!request->IsDone())
        co_await NextFrame();
    if (request->result == platform::HttpResult::Success)
        Log::Info("success : " + request->body);
    else
        Log::Warning("Failed : " +
                     (request->status ? "HTTP " + std::to_string(request->status) : "no answer"));
}

}  // namespace Zuvo::Dadova
