#pragma once

#include <cstdint>

// The current app's frame clocks, in seconds since its launch. Scaled time follows the time scale and
// stands still while the app is paused; real time does neither.
namespace engine::Time {

double Now();
double RealNow();
float Delta();
float RealDelta();
std::uint64_t GetFrame();
float GetScale();
void SetScale(float scale);

}  // namespace engine::Time
