#pragma once

namespace Zuvo::Dadova {

// An entry of the back list.
class IBack {
public:
    // Asks the entry to close itself. One that closes also leaves the list.
    virtual void OnBack() = 0;

protected:
    ~IBack() = default;
};

}  // namespace Zuvo::Dadova
