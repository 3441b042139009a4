/*
 * Wraps dlopen and dlsym so that a missing library or symbol is logged and reported to the caller
 * as a plain result.
 */
#include "platform/desktop/loaded_library.h"

#include <dlfcn.h>
#include <spdlog/spdlog.h>

namespace platform {

void* OpenLibrary(const char* name, const char* purpose) {
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        spdlog::error("{} cannot work without {}: {}", purpose, name, dlerror());
    return library;
}

bool FindSymbol(void* library, const char* name, void*& symbol) {
    // Clears any older error, so that the dlerror below speaks only of this dlsym.
    dlerror();
    symbol = dlsym(library, name);
    if (const char* error = dlerror(); error || !symbol) {
        spdlog::error("A system library lacks {}: {}", name, error ? error : "no such symbol");
        return false;
    }
    return true;
}

}  // namespace platform
