/*
 * Finds libcurl at run time and keeps its functions in one table of pointers shared by the whole
 * process. Open fills the table, and LoadCurl hands out its address, or null when the table could
 * not be completed.
 */
#include "platform/desktop/curl_library.h"

#include <optional>

#include "platform/desktop/loaded_library.h"

namespace platform {
namespace {

std::optional<CurlLibrary> Open() {
    void* library = OpenLibrary("libcurl.so.4", "Reaching the network");
    CurlLibrary curl{};
    // The chain stops at the first function that is missing, and a partly filled table is never
    // returned, so callers need to check only the table's address and not its single pointers.
    const bool isComplete = library && FindFunction(library, "curl_global_init", curl.globalInit) &&
                            FindFunction(library, "curl_global_cleanup", curl.globalCleanup) &&
                            FindFunction(library, "curl_multi_init", curl.multiInit) &&
                            FindFunction(library, "curl_multi_cleanup", curl.multiCleanup) &&
                            FindFunction(library, "curl_multi_add_handle", curl.multiAddHandle) &&
                            FindFunction(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
                            FindFunction(library, "curl_multi_perform", curl.multiPerform) &&
                            FindFunction(library, "curl_multi_info_read", curl.multiInfoRead) &&
                            FindFunction(library, "curl_easy_init", curl.easyInit) &&
                            FindFunction(library, "curl_easy_cleanup", curl.easyCleanup) &&
                            FindFunction(library, "curl_easy_setopt", curl.easySetopt) &&
                            FindFunction(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                            FindFunction(library, "curl_easy_nextheader", curl.easyNextheader);
    if (!isComplete)
        return std::nullopt;
    return curl;
}

}  // namespace

const CurlLibrary* LoadCurl() {
    // Initialised once, even if several threads arrive together. A failure is kept too, so later
    // calls return null without trying again.
    static const std::optional<CurlLibrary> curl = Open();
    return curl ? &*curl : nullptr;
}

}  // namespace platform
