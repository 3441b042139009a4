#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace engine {

class Node;

// The order in which the components of a scene, or of a subtree that turns active, are created and enabled.
// Within one rank it is tree order.
enum class ExecutionOrder { RootLibrary, KeepAlive, Libraries, Services, Default };

// A piece of behaviour or of looks on a node (Node::Add). Its constructor only sets fields: the scene wires
// it afterwards, and the work begins in OnCreate.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    // A disabled component gets no frames, draws nothing and takes no taps. Its tasks go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    // Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _running; }
    // Destroys this component alone; see Node::Destroy.
    void DestroyComponent();

    // Runs the task up to its first wait. It stops when the node is deactivated or destroyed.
    // On an inactive node nothing starts, and a warning is logged.
    TaskHandle StartTask(Task task);
    // Stops the task, if it runs, and clears the handle.
    void StopTask(TaskHandle& task);
    void StopAllTasks();

    virtual ExecutionOrder GetExecutionOrder() const { return ExecutionOrder::Default; }
    // Once, when the node is first active. Components on inactive nodes are found by look-ups all the same.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the component's first frame.
    virtual void OnStart() {}
    // Only components that override these two are visited each frame.
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that was created. A killed app runs no hook at all.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

protected:
    // Leaves out OnUpdate and OnLateUpdate while there is nothing to do.
    void SetUpdating(bool updating);

private:
    friend class Lifecycle;
    friend class Node;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _updating = true;
    bool _hasUpdate = false;
    bool _hasLateUpdate = false;
    bool _listed = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _hasTasks = false;
    bool _dying = false;
};

}  // namespace engine
