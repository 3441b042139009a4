#pragma once

#include <string>

namespace rooms {

// The public name of whoever holds a secret. The secret cannot be worked out from it.
std::string DeriveUserId(const std::string& secret);

// Reads this device's secret from an owner-only file, which is made on first use. Throws when it cannot.
std::string LoadDeviceSecret(const std::string& file);

}  // namespace rooms
