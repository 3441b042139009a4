#pragma once

#include "load/load.h"

// The least that a relay can do, as a yardstick: epoll, one read, and a write to each of the three others.
// Prints its port, then serves for ever. Connections form rooms of four in the order in which they come.
void ServeBareFanOut();

// The traffic of load::Run as plain bytes. Gives the number of messages delivered.
std::int64_t LoadBareFanOut(const load::Plan& plan);
