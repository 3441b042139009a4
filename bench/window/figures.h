#pragma once

#include <string>
#include <vector>

namespace bench {

// Durations in seconds, of which the report gives percentiles in milliseconds.
class Samples {
public:
    void Add(double seconds) { _values.push_back(seconds); }
    std::size_t GetCount() const { return _values.size(); }
    // Of 0 to 1; the nearest rank.
    double GetMillis(double quantile) const;
    // Such as "p50 0.21 ms, p99 0.62 ms, max 3.10 ms over 9120 frames".
    std::string Describe() const;

private:
    std::vector<double> _values;
};

// The peak and the current resident set of this process, in MiB.
double GetPeakMebibytes();
double GetResidentMebibytes();
// Processor time that this process has used, on all its threads, in seconds.
double GetProcessorSeconds();
// The boot clock's reading, in seconds. A launcher notes it just before it starts the process that it times.
double GetBootSeconds();
// Since the launch that SetLaunch noted, or else since the kernel started this process, which the kernel
// gives only to its clock tick (10 ms on most systems).
double GetSecondsSinceLaunch();
void SetLaunch(double bootSeconds);

}  // namespace bench
