/*
 * Passes changes on a component to its app's runtime: to the Lifecycle for hooks and frame visits,
 * to the Scheduler for tasks.
 */
#include "engine/core/component.h"

#include "engine/core/node.h"
#include "engine/core/runtime.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    _node->Redraw();
    // Before creation the flag is only stored; Lifecycle::Refresh reads it once the node is
    // active.
    if (_created)
        _node->GetRuntime().GetLifecycle().Refresh(*this);
}

void Component::DestroyComponent() {
    _node->Remove(*this);
}

TaskHandle Component::StartTask(Task task) {
    if (!IsAlive() || _dying || !_node->IsActiveInHierarchy()) {
        Log::Warning("A task was not started, since its node is inactive: " + _node->GetPath());
        return {};
    }
    // Set before Start, which already runs the task's first part: a StopAllTasks call in there
    // would otherwise skip the scheduler.
    _hasTasks = true;
    return _node->GetRuntime().GetScheduler().Start(std::move(task), *this);
}

void Component::StopTask(TaskHandle& task) {
    std::exchange(task, nullptr).Stop();
}

void Component::StopAllTasks() {
    if (std::exchange(_hasTasks, false))
        _node->GetRuntime().GetScheduler().StopAllOf(*this);
}

void Component::SetUpdating(bool updating) {
    if (_updating == updating)
        return;
    _updating = updating;
    // A component that is not running gets its listing refreshed when it starts to run.
    if (_running)
        _node->GetRuntime().GetLifecycle().RefreshListing(*this);
}

}  // namespace engine
