#include "rooms/digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace rooms {
namespace {

// Looking the algorithm up on every call, as the one-shot functions do, costs twice the hash itself.
const EVP_MD& GetSha256() {
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> algorithm(
        EVP_MD_fetch(nullptr, "SHA256", nullptr), &EVP_MD_free);
    if (!algorithm)
        throw std::runtime_error("The crypto library has no SHA-256");
    return *algorithm;
}

}  // namespace

void PrepareSha256() {
    GetSha256();
}

Sha256Digest Sha256(std::string_view bytes) {
    Sha256Digest digest;
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, &GetSha256(), nullptr) != 1 ||
        size != digest.size())
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

}  // namespace rooms
