/*
 * Turns a text into an id record whose key is a 32-bit hash of its UTF-16 units.
 */
#include "framework/component_id.h"

#include <boost/locale/encoding_utf.hpp>

namespace MorvaneFramework {

ComponentId ComponentId::Of(std::string text) {
    return {GenerateHashCode(text), 0, std::move(text)};
}

std::int32_t GenerateHashCode(std::string_view text) {
    const auto units = boost::locale::conv::utf_to_utf<char16_t>(text.data(), text.data() + text.size());
    std::uint32_t hashes[] = {5381, 5381};
    // Even and odd positions feed separate hashes, and the product comes before the xor: for "a"
    // (97) the first becomes 5381 * 33 ^ 97 = 177604 and the second stays 5381.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i)
        hashes[i % 2] = hashes[i % 2] * 33 ^ units[i];
    return static_cast<std::int32_t>((hashes[0] + hashes[1] * 1566083941u) * 92821u);
}

}  // namespace MorvaneFramework
