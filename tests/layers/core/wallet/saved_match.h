#pragma once

#include <match/turns/game_manager.h>
