#pragma once

#include <fstream>

#include "engine/draw/bitmap.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

// An X server without a monitor, whose pixels can be read and which takes real pointer and key events.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height)
        : _width(width),
          _height(height),
          _server(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset",
                                           "-fbdir", _folder.GetPath(), "-screen", "0",
                                           std::to_string(width) + "x" + std::to_string(height) + "x24"}),
          _name(":" + _server.ReadLine()) {}
    // Gives the server the chance to remove its socket.
    ~VirtualDisplay() { _server.Stop(SIGTERM); }

    const std::string& GetName() const { return _name; }

    bool Send(const std::string& xdotoolArguments) const {
        return std::system(("DISPLAY=" + _name + " xdotool " + xdotoolArguments).c_str()) == 0;
    }

    // The server keeps its screen in a file that ends with the pixels, in rows of blue, green, red and a pad.
    engine::Bitmap Capture() const {
        engine::Bitmap screen(_width, _height);
        const auto size = static_cast<std::streamsize>(screen.pixels.size() * sizeof screen.pixels[0]);
        std::ifstream(_folder / "Xvfb_screen0", std::ios::binary)
            .seekg(-size, std::ios::end)
            .read(reinterpret_cast<char*>(screen.pixels.data()), size);
        for (engine::Bitmap::Pixel& pixel : screen.pixels)
            pixel = {pixel.b, pixel.g, pixel.r, 255};
        return screen;
    }

private:
    int _width, _height;
    TempFolder _folder;
    ChildProcess _server;
    std::string _name;
};
