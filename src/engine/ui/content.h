#pragma once

namespace engine {

// What gives a node of size kFit its size: a text or a layout.
class Content {
public:
    virtual float MeasureWidth() const = 0;
    virtual float MeasureHeight(float width) const = 0;

protected:
    ~Content() = default;
};

}  // namespace engine
