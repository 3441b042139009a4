/*
 * The node serves only to find the runtime whose lifecycle does the work.
 */
#include "engine/core/template.h"

#include "engine/core/runtime.h"

namespace engine {

void CreatePendingComponents(const Node& anyNode) {
    anyNode.GetRuntime().GetLifecycle().CreatePending();
}

}  // namespace engine
