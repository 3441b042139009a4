#include <benchmark/benchmark.h>

#include <fstream>

#include "bare_fan_out.h"
#include "rooms/file_limit.h"
#include "support/child_process.h"

namespace {

double GetCpuMicros(const ChildProcess& process) {
    clockid_t clock;
    timespec time{};
    clock_getcpuclockid(process.GetId(), &clock);
    clock_gettime(clock, &time);
    return time.tv_sec * 1e6 + time.tv_nsec / 1e3;
}

double GetResidentKiB(const ChildProcess& process) {
    double size = 0, resident = 0;
    std::ifstream("/proc/" + std::to_string(process.GetId()) + "/statm") >> size >> resident;
    return resident * getpagesize() / 1024;
}

// What a server spent while its rooms were playing.
struct Meter {
    load::Plan Plan(const ChildProcess& server, const std::string& url, int rooms, int seconds) {
        rooms::RaiseOpenFileLimit();
        return {.server = rooms::ParseAddress(url),
                .rooms = rooms,
                .seconds = seconds,
                .onFilled = [&] { cpuMicros = -GetCpuMicros(server); },
                .onFinished =
                    [&] {
                        cpuMicros += GetCpuMicros(server);
                        residentKiB = GetResidentKiB(server);
                    }};
    }

    double cpuMicros = 0;
    double residentKiB = 0;
};

double MeasureBareFanOut(int rooms, int seconds) {
    rooms::RaiseOpenFileLimit();
    ChildProcess server{std::function(ServeBareFanOut)};
    Meter meter;
    const auto delivered =
        LoadBareFanOut(meter.Plan(server, "127.0.0.1:" + server.ReadLine(), rooms, seconds));
    return meter.cpuMicros / delivered;
}

void ServerAgainstBareFanOut(benchmark::State& state) {
    constexpr int kSeconds = 10;
    const int rooms = state.range(0);
    for (auto _ : state) {
        const double bare = MeasureBareFanOut(rooms, kSeconds);
        ServerProcess server(DADOVA_SERVER);
        const double emptyKiB = GetResidentKiB(server);
        Meter meter;
        const load::Report report = load::Run(meter.Plan(server, server.url, rooms, kSeconds));
        state.counters["bare_us"] = bare;
        state.counters["server_us"] = meter.cpuMicros / report.delivered;
        state.counters["ratio"] = meter.cpuMicros / report.delivered / bare;
        state.counters["KiB_per_connection"] =
            (meter.residentKiB - emptyKiB) / (rooms * load::kClientsPerRoom);
        state.counters["p99_ms"] = report.p99Ms;
        state.counters["lost"] = report.lost;
    }
}
BENCHMARK(ServerAgainstBareFanOut)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);

void RepeatedFills(benchmark::State& state) {
    constexpr int kFills = 5;
    constexpr int kSeconds = 4;
    for (auto _ : state) {
        ServerProcess server(DADOVA_SERVER);
        for (int fill = 1; fill <= kFills; ++fill) {
            Meter meter;
            state.counters["lost"] +=
                load::Run(meter.Plan(server, server.url, state.range(0), kSeconds)).lost;
            state.counters["MiB_" + std::to_string(fill)] = meter.residentKiB / 1024;
        }
    }
}
BENCHMARK(RepeatedFills)->Arg(4000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
