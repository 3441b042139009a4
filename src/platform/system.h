#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The operating system around the app.
class System {
public:
    virtual ~System() = default;
    // The same for as long as the game stays installed.
    virtual std::string GetDeviceId() = 0;
    // A new globally unique identifier: 32 lower-case hexadecimal digits.
    virtual std::string NewUniqueId() = 0;
    // The two upper-case letters of the country that the system's locale names, such as "MX"; empty when it
    // names none.
    virtual std::string GetRegion() = 0;
    // The lower-case code of the language that the system's locale names first, such as "es"; empty when it
    // names none.
    virtual std::string GetLanguage() = 0;
    virtual void KeepScreenAwake() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // Closes the app at the end of the frame.
    virtual void Quit() = 0;
};

class Links {
public:
    virtual ~Links() = default;
    // Opens a web page or a "mailto:" link.
    virtual void Open(const std::string& url) = 0;
};

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Cancel() = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

enum class ShareResult { Unknown, Shared, NotShared };

struct ShareContent {
    std::string subject;
    std::string text;
    std::string url;
};

class ShareSheet {
public:
    // The target of a share that was only copied, which the player needs to be told.
    static constexpr const char* kClipboardTarget = "clipboard";
    using Completion = std::function<void(ShareResult result, const std::string& target)>;

    virtual ~ShareSheet() = default;
    virtual void Share(const ShareContent& content, Completion done) = 0;
};

}  // namespace platform
