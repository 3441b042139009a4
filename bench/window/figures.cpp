/*
 * Turns raw readings into the figures a benchmark prints: percentiles over collected durations,
 * and the memory, processor time and age of the running process. Time since launch is the boot
 * clock minus a start time, which is the reading stored through SetLaunch when that is above zero,
 * and otherwise the start the kernel recorded. SetLaunch therefore has to run before the first
 * GetSecondsSinceLaunch that should count from it.
 */
#include "window/figures.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

namespace bench {

double Samples::GetMillis(double quantile) const {
    if (_values.empty())
        return 0;
    std::vector<double> sorted = _values;
    const auto rank = static_cast<std::size_t>(std::ceil(quantile * static_cast<double>(sorted.size())));
    // With 10 samples and a quantile of 0.25, 2.5 rounds up to rank 3, which is index 2. A
    // quantile of 0 gives rank 0, and the clamp lifts it to the smallest sample.
    const auto nth =
        sorted.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, sorted.size()) - 1);
    std::nth_element(sorted.begin(), nth, sorted.end());
    return *nth * 1000;
}

std::string Samples::Describe() const {
    return fmt::format("p50 {:.2f} ms, p99 {:.2f} ms, max {:.2f} ms over {} frames", GetMillis(0.5),
                       GetMillis(0.99), GetMillis(1), _values.size());
}

namespace {

// A "Vm..." line of /proc/self/status, which gives kB.
double ReadStatusMebibytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":"))
            return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

}  // namespace

double GetPeakMebibytes() {
    return ReadStatusMebibytes("VmHWM");
}

double GetResidentMebibytes() {
    return ReadStatusMebibytes("VmRSS");
}

double GetProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

namespace {
double launch = 0;
}  // namespace

// The whole machine shares this clock, so a reading taken in the launching process can be
// subtracted in the launched one.
double GetBootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void SetLaunch(double bootSeconds) {
    launch = bootSeconds;
}

// The 22nd field of /proc/self/stat is the start in clock ticks after boot; the command, the 2nd, may hold
// spaces, so the count starts after its closing parenthesis.
double GetSecondsSinceLaunch() {
    if (launch > 0)
        return GetBootSeconds() - launch;
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Skipping the parenthesis and the space puts field 3 first, so the loop's last read leaves
    // field 22.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22; ++number)
        fields >> field;
    return GetBootSeconds() - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace bench
