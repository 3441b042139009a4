#pragma once

namespace Zuvo {

// Home's pages from left to right. A value is both the tab's and the page's number.
enum class ScreenTab { Events = 1, Home = 2, Chest = 3, Collection = 4 };

// A page of Home.
class IScreen {
public:
    // The page has become the current one.
    virtual void LoadScreen() = 0;

protected:
    ~IScreen() = default;
};

}  // namespace Zuvo
