#pragma once

#include <cstdlib>
#include <string>

// The server that a benchmark starts. DADOVA_BENCH_SERVER names another build of it, so that two builds can
// take turns in one sitting.
inline std::string GetServerProgram() {
    const char* other = std::getenv("DADOVA_BENCH_SERVER");
    return other && *other ? other : DADOVA_SERVER;
}
