/*
 * Parses a room filter from left to right: the helpers share one string_view and cut from its
 * front what they accept, with the spaces after it, so each step starts on a token. The first
 * mismatch ends the whole parse with nullopt.
 */
#include "rooms/service/lobby_filter.h"

#include <algorithm>
#include <charconv>

#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

void SkipSpaces(std::string_view& text) {
    // When only spaces are left the search gives npos, which min turns into the whole length, so
    // text ends up empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

bool Take(std::string_view& text, std::string_view token) {
    if (!text.starts_with(token))
        return false;
    text.remove_prefix(token.size());
    SkipSpaces(text);
    return true;
}

std::optional<FilterTerm> TakeTerm(std::string_view& text) {
    if (text.size() < 2 || text[0] != 'C' || text[1] < '0' || text[1] > '9')
        return std::nullopt;
    FilterTerm term{std::string(text.substr(0, 2))};
    if (!Take(text, term.property) || !Take(text, "="))
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), term.value);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(end - text.data());
    SkipSpaces(text);
    return term;
}

}  // namespace

std::optional<LobbyFilter> ParseLobbyFilter(std::string_view text) {
    LobbyFilter filter;
    SkipSpaces(text);
    while (!text.empty()) {
        // The token includes its space, so "1 ANDC2" fails here.
        if (!filter.empty() && !Take(text, "AND "))
            return std::nullopt;
        const auto term = TakeTerm(text);
        if (!term || filter.size() == limits::kFilterTerms)
            return std::nullopt;
        filter.push_back(*term);
    }
    return filter;
}

}  // namespace rooms
