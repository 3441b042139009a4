#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace MorvaneFramework {

// Objects put aside for reuse; the last one in is the first one out.
template <class T>
class PerformancePool {
public:
    int GetObjectCount() const { return static_cast<int>(objects.size()); }
    void Pool(engine::Ref<T> element) { objects.push_back(std::move(element)); }
    // The pool must not be empty.
    engine::Ref<T> GetPooled() {
        const engine::Ref<T> element = objects.at(objects.size() - 1);
        objects.pop_back();
        return element;
    }
    void CleanNullReferences() { std::erase(objects, engine::Ref<T>()); }
    void CleanSpecificRefOf(T& element) { std::erase(objects, engine::Ref<T>(element)); }

private:
    std::vector<engine::Ref<T>> objects;
};

}  // namespace MorvaneFramework
