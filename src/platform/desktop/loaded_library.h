#pragma once

namespace platform {

// Opens a system library at its first use rather than at launch, so that the game's start does not wait for
// it and its own dependencies. Null, with the reason logged, when the library cannot be loaded. It stays
// loaded for the rest of the run.
void* OpenLibrary(const char* name, const char* purpose);

// Points `function` at the library's symbol of that name; false, with the reason logged, when there is none.
bool FindSymbol(void* library, const char* name, void*& symbol);

template <typename Function>
bool FindFunction(void* library, const char* name, Function& function) {
    void* symbol = nullptr;
    if (!FindSymbol(library, name, symbol))
        return false;
    function = reinterpret_cast<Function>(symbol);
    return true;
}

}  // namespace platform
