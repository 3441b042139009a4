/*
 * Keeps a random device secret in a file and hashes a secret into a user id. LoadDeviceSecret
 * draws and stores a new secret when the file does not yield one of the right length.
 */
#include "rooms/identity.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <system_error>

#include "rooms/digest.h"

namespace rooms {
namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kUserIdDigits = 32;

std::string ToHex(const auto& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string DrawSecret() {
    std::array<unsigned char, kSecretBytes> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("No random numbers to make a device secret from");
    return ToHex(bytes);
}

void WriteOwnerOnly(const std::string& file, const std::string& text) {
    // A file that was there keeps its permissions, so start from none.
    unlink(file.c_str());
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool written = descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text) &&
                         fsync(descriptor) == 0;
    // Saved at once, because close may overwrite errno before the exception is made.
    const int error = errno;
    if (descriptor >= 0)
        close(descriptor);
    if (!written)
        throw std::system_error(error, std::generic_category(), "Cannot write " + file);
}

}  // namespace

std::string DeriveUserId(const std::string& secret) {
    // The hash gives 64 hex digits and the first 32 are kept, which is 16 of its 32 bytes.
    // Changing the prefix or the length would change the id of every existing secret.
    return ToHex(Sha256("dadova user id\n" + secret)).substr(0, kUserIdDigits);
}

std::string LoadDeviceSecret(const std::string& file) {
    std::string secret;
    std::ifstream(file) >> secret;
    // A missing or shortened file fails this test, as 32 bytes make 64 digits. The new secret
    // brings a new user id with it.
    if (secret.size() != 2 * kSecretBytes) {
        secret = DrawSecret();
        WriteOwnerOnly(file, secret);
    }
    return secret;
}

}  // namespace rooms
