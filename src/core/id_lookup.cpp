/*
 * Checks a list of ids for blanks and repeats, stopping at the first fault; the set's views borrow
 * from the caller's list.
 */
#include "core/id_lookup.h"

#include <set>

namespace Zuvo {

std::string FindIdFault(const std::vector<std::string>& ids) {
    std::set<std::string_view> seen;
    for (const std::string& id : ids) {
        if (id.empty())
            return "an entry has no id";
        if (!seen.insert(id).second)
            return "the id '" + id + "' is listed twice";
    }
    return ids.empty() ? "the list is empty" : "";
}

}  // namespace Zuvo
