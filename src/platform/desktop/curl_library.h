#pragma once

#include <curl/curl.h>

namespace platform {

// The few functions of libcurl that the game calls, found when the first request is sent.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_global_cleanup) globalCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_nextheader) easyNextheader;
};

// Loads libcurl once; null, with the reason logged, when it or one of these functions is missing.
const CurlLibrary* LoadCurl();

}  // namespace platform
