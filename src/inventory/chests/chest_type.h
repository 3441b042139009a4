#pragma once

#include "core/json/record.h"

namespace Zuvo::Dadova {

// Stored as its number; its name is the chest's term and its analytics id.
enum class ChestType { None = 0, Common = 1, Rare = 2, Epic = 3 };
BOOST_DESCRIBE_ENUM(ChestType, None, Common, Rare, Epic)

}  // namespace Zuvo::Dadova
