#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace MorvaneFramework {

// What a behaviour, an item, a colour or a reward is known by.
struct ComponentId {
    static constexpr std::int32_t None = 0;

    // The key of the id index. None keeps the record out of id look-ups.
    std::int32_t objBt = None;
    // The instance id of the node whose behaviour carries this record.
    std::int32_t _goInsId = 0;
    std::string stringId;

    // An id for a scene or a catalogue, which look-ups can find.
    static ComponentId Of(std::string text);
    bool operator==(const ComponentId& other) const { return stringId == other.stringId; }
};

// The key under which a library registers in the root.
struct SceneId {
    std::string id;
};

std::int32_t GenerateHashCode(std::string_view text);

}  // namespace MorvaneFramework
