/*
 * Converts between UTF-8 and whole code points, so that letters can be handled one by one.
 */
#include "engine/text/utf8.h"

#include <boost/locale/encoding_utf.hpp>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    return boost::locale::conv::utf_to_utf<char32_t>(text.data(), text.data() + text.size());
}

std::string EncodeUtf8(std::u32string_view text) {
    return boost::locale::conv::utf_to_utf<char>(text.data(), text.data() + text.size());
}

std::string ToUpperCase(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) {
        // Both ranges lie 32 above their capitals. The division sign sits among the letters and is
        // skipped; ß and ÿ fall outside and stay.
        if ((letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷'))
            letter -= U'a' - U'A';
    }
    return EncodeUtf8(letters);
}

}  // namespace engine
