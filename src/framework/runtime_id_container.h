#pragma once

#include <stdexcept>
#include <vector>

#include "framework/component_id.h"

namespace MorvaneFramework {

// A list of ids that a catalogue hands out.
class RuntimeIdContainer {
public:
    const std::vector<ComponentId>& GetIds() const {
        if (_ids.empty())
            throw std::logic_error("No Runtime Id Generated,Please Generate RuntimeIds via CentralIdDataSo.");
        return _ids;
    }
    void SetIds(std::vector<ComponentId> ids) { _ids = std::move(ids); }

private:
    std::vector<ComponentId> _ids;
};

}  // namespace MorvaneFramework
