#pragma once

// All that a header needs to declare a record that has a JSON form:
//
//     struct Prize { std::string id; int amount = 0; };
//     BOOST_DESCRIBE_STRUCT(Prize, (), (id, amount))
//
// An enum is stored as its number; BOOST_DESCRIBE_ENUM also lets tuning files give it by name.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Zuvo::Json {
class Value;
class Writer;
}  // namespace Zuvo::Json
