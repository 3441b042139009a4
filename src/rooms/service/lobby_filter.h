#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rooms {

struct FilterTerm {
    std::string property;
    std::int64_t value = 0;
};

using LobbyFilter = std::vector<FilterTerm>;

// Reads "C0 = 1 AND C2 = 100": terms on C0 to C9, joined by AND, and nothing else. An empty text matches all.
std::optional<LobbyFilter> ParseLobbyFilter(std::string_view text);

}  // namespace rooms
