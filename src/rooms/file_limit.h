#pragma once

#include <sys/resource.h>

namespace rooms {

// Every connection is an open file, and a process starts with room for only about a thousand.
inline void RaiseOpenFileLimit() {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace rooms
