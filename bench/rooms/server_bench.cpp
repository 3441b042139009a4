#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>

#include "bare_fan_out.h"
#include "rooms/file_limit.h"
#include "server_program.h"
#include "support/child_process.h"

namespace {

// Every client of the load comes from loopback, so the quotas on one address would stop it.
const std::vector<std::string> kLoadTester{"--unlimited-address", "127.0.0.1"};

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
    load::Plan Plan(const ChildProcess& server, const std::string& url, const load::Plan& shape) {
        rooms::RaiseOpenFileLimit();
        load::Plan plan = shape;
        plan.server = rooms::ParseAddress(url);
        plan.onFilled = [&] { cpuMicros = -GetCpuMicros(server); };
        plan.onFinished = [&] {
            cpuMicros += GetCpuMicros(server);
            residentKiB = GetResidentKiB(server);
        };
        return plan;
    }

    double cpuMicros = 0;
    double residentKiB = 0;
};

struct Measured {
    double micros = 0;
    load::Report report;
};

Measured MeasureBareFanOut(const load::Plan& shape) {
    rooms::RaiseOpenFileLimit();
    ChildProcess server{std::function([toAll = shape.toAll] { ServeBareFanOut(toAll); })};
    Meter meter;
    const load::Report report = LoadBareFanOut(meter.Plan(server, "127.0.0.1:" + server.ReadLine(), shape));
    return {meter.cpuMicros / report.delivered, report};
}

// The machine is shared, so the two take turns, and each is judged by its quietest round: what the other
// programs cost it only ever adds. The arguments: rooms, how many clients call at once, and whether a call
// reaches its caller too. Four calls a second in every room, of 900 bytes.
void ServerAgainstBareFanOut(benchmark::State& state) {
    constexpr int kSeconds = 10;
    constexpr int kRounds = 3;
    const load::Plan shape{.rooms = static_cast<int>(state.range(0)),
                           .seconds = kSeconds,
                           .toAll = state.range(2) != 0,
                           .clump = static_cast<int>(state.range(1))};
    for (auto _ : state) {
        double bare = 1e9, served = 1e9, kiB = 0, p99Ms = 1e9, bareP99Ms = 1e9, lost = 0;
        for (int round = 0; round < kRounds; ++round) {
            const Measured floor = MeasureBareFanOut(shape);
            bare = std::min(bare, floor.micros);
            bareP99Ms = std::min(bareP99Ms, floor.report.p99Ms);
            ServerProcess server(GetServerProgram(), "127.0.0.1:0", kLoadTester);
            const double emptyKiB = GetResidentKiB(server);
            Meter meter;
            const load::Report report = load::Run(meter.Plan(server, server.url, shape));
            served = std::min(served, meter.cpuMicros / report.delivered);
            kiB = std::max(kiB, (meter.residentKiB - emptyKiB) / (shape.rooms * load::kClientsPerRoom));
            p99Ms = std::min(p99Ms, report.p99Ms);
            lost += report.lost + floor.report.lost;
        }
        state.counters["bare_us"] = bare;
        state.counters["server_us"] = served;
        state.counters["ratio"] = served / bare;
        state.counters["KiB_per_connection"] = kiB;
        state.counters["p99_ms"] = p99Ms;
        state.counters["bare_p99_ms"] = bareP99Ms;
        state.counters["p99_ratio"] = p99Ms / bareP99Ms;
        state.counters["lost"] = lost;
    }
}
// Calls spread evenly over each second; then as an outside load generator makes them, each client on a timer
// of its own that started when its batch of 50 rooms had taken that seat, every call to all four.
BENCHMARK(ServerAgainstBareFanOut)
    ->ArgNames({"rooms", "clump", "to_all"})
    ->Args({500, 1, 0})
    ->Args({500, 50, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void RepeatedFills(benchmark::State& state) {
    constexpr int kFills = 5;
    constexpr int kSeconds = 4;
    for (auto _ : state) {
        ServerProcess server(DADOVA_SERVER, "127.0.0.1:0", kLoadTester);
        for (int fill = 1; fill <= kFills; ++fill) {
            Meter meter;
            state.counters["lost"] +=
                load::Run(meter.Plan(server, server.url,
                                     {.rooms = static_cast<int>(state.range(0)), .seconds = kSeconds}))
                    .lost;
            state.counters["MiB_" + std::to_string(fill)] = meter.residentKiB / 1024;
        }
    }
}
BENCHMARK(RepeatedFills)->Arg(4000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
