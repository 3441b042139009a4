#pragma once

#include <string>

#include "engine/draw/bitmap.h"

namespace engine {

class Runtime;

// What a window of this size would show, drawn without one.
Bitmap TakeScreenshot(Runtime& runtime, int width, int height);
// Throws when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
