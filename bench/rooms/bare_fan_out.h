#pragma once

#include "load/load.h"

// The least that a relay can do, as a yardstick: epoll, one read, and a write to each of the three others, or
// to all four. Prints its port, then serves for ever. Connections form rooms of four in the order in which
// they come.
void ServeBareFanOut(bool toAll);

// The traffic of load::Run as plain bytes, each message carrying the time at which it was sent.
load::Report LoadBareFanOut(const load::Plan& plan);
