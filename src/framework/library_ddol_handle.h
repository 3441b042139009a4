#pragma once

#include "engine/core/component.h"

namespace MorvaneFramework {

// Keeps the library on its node, with that node's children, alive across scene loads. A later copy of the
// scene hands its behaviours to the kept library, and its own library node is destroyed before anything
// on it is created.
class LibraryDDOLHandle : public engine::Component {
public:
    static void PurgeLibraries();

    engine::ExecutionOrder GetExecutionOrder() const override { return engine::ExecutionOrder::KeepAlive; }
    void OnCreate() override;
};

}  // namespace MorvaneFramework
