/*
 * Picks the answer to an HTTP request by its path, and formats times for HTTP headers.
 */
#include "server/web_site.h"

#include <date/date.h>

#include <nlohmann/json.hpp>

namespace server {

Page GetPage(std::string_view target, const rooms::ConfigSource& config, rooms::Millis utcNow) {
    // Without a '?', `find` gives npos and the whole target is kept, so "/config?a=1" and
    // "/config" get the same page.
    const std::string_view path = target.substr(0, target.find('?'));
    if (path == "/")
        return {.body = "Dadova server\n"};
    if (path != "/config")
        return {.status = 404, .body = "Not found\n"};
    const nlohmann::json texts = rooms::ReadConfigTexts(config, utcNow);
    // Invalid UTF-8 in a text is replaced, where the default handler would throw.
    return {.contentType = "application/json",
            .body = texts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

std::string FormatHttpDate(rooms::Millis utcNow) {
    const date::sys_seconds time{std::chrono::seconds(utcNow / 1000)};
    // The classic locale keeps the day and month names English, as HTTP requires.
    return date::format(std::locale::classic(), "%a, %d %b %Y %T GMT", time);
}

}  // namespace server
