#pragma once

#include <string_view>

#include "rooms/config/config_texts.h"

namespace server {

struct Page {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
};

// The answer to a GET of "/" or "/config".
Page GetPage(std::string_view target, const rooms::ConfigSource& config, rooms::Millis utcNow);
// "Mon, 01 Mar 2027 09:00:00 GMT"
std::string FormatHttpDate(rooms::Millis utcNow);

}  // namespace server
