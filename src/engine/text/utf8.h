#pragma once

#include <string>
#include <string_view>

namespace engine {

// Bytes that are not UTF-8 are left out.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// For the letters of Latin-1.
std::string ToUpperCase(std::string_view text);

}  // namespace engine
