#pragma once

#include "core/wallet/store.h"
