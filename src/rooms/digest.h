#pragma once

#include <array>
#include <string_view>

namespace rooms {

using Sha256Digest = std::array<unsigned char, 32>;

// The library looks its SHA-256 up once. That first look-up loads its algorithms, which takes about
// 1.5 ms and pages in about 2 MB of its code, so a server does it when it starts rather than on the
// first Hello that it is sent.
void PrepareSha256();
Sha256Digest Sha256(std::string_view bytes);

}  // namespace rooms
