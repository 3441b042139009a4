#pragma once

#include "core/json/record.h"
#include "match/turns/game_manager.h"
