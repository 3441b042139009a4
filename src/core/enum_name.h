#pragma once

#include <boost/describe/enum_to_string.hpp>
#include <string>

namespace Zuvo {

// The member name of a described enum, which serves as a term or an analytics value.
template <class Enum>
std::string NameOf(Enum value) {
    return boost::describe::enum_to_string(value, "");
}

}  // namespace Zuvo
