// The text operations and one full tick, each beside a baseline run in the
// same process: snprintf of the same fields into a stack buffer. The last
// lines print each figure as a ratio to its baseline.
#include "backends/headless/headless_backend.h"
#include "framework/runtime.h"
#include "counter/counter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

struct Runtime {
    Runtime() { fw::InitRuntime(backend, backend); }
    ~Runtime() { fw::ShutdownRuntime(); }
    fw::headless::HeadlessBackend backend;
};

void CountToStr(benchmark::State& state)
{
    Runtime runtime;
    TForm1 form(nullptr);
    std::int32_t count = 360'000;
    for (auto _ : state)
        benchmark::DoNotOptimize(form.CountToStr(++count, TForm1::Hundredths));
}

void CountToStrBaseline(benchmark::State& state)
{
    std::int32_t count = 360'000;
    for (auto _ : state) {
        ++count;
        char buffer[32];
        std::int32_t t = count / 100, m = t / 60;
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d:%2d", m / 60, m % 60, t % 60, count % 100);
        benchmark::DoNotOptimize(buffer);
    }
}

void ElapsedToStr(benchmark::State& state)
{
    Runtime runtime;
    TForm1 form(nullptr);
    TDateTime start = CurrentTime();
    runtime.backend.JumpClock(3'723'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(form.ElapsedToStr(start, "hh:nn:ss"));
}

void ElapsedToStrBaseline(benchmark::State& state)
{
    long long ms = 3'723'000;
    for (auto _ : state) {
        char buffer[32];
        benchmark::DoNotOptimize(ms);
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60);
        benchmark::DoNotOptimize(buffer);
    }
}

void Tick(benchmark::State& state)
{
    Runtime runtime;
    TForm1 form(nullptr);
    runtime.backend.Click(form.Button4->Widget());
    for (auto _ : state)
        runtime.backend.Advance(10);
}

// The two texts of a hundredths tick, with nothing around them.
void TickBaseline(benchmark::State& state)
{
    std::int32_t count = 0;
    long long ms = 0;
    for (auto _ : state) {
        ++count;
        ms += 10;
        char label1[32];
        char label4[32];
        std::int32_t t = count / 100, m = t / 60;
        std::snprintf(label1, sizeof label1, "%02d:%02d:%02d:%2d", m / 60, m % 60, t % 60, count % 100);
        std::snprintf(label4, sizeof label4, "%02lld:%02lld:%02lld:%d", ms / 3'600'000, ms / 60'000 % 60,
                      ms / 1000 % 60, count % 100);
        benchmark::DoNotOptimize(label1);
        benchmark::DoNotOptimize(label4);
    }
}

BENCHMARK(CountToStr);
BENCHMARK(CountToStrBaseline);
BENCHMARK(ElapsedToStr);
BENCHMARK(ElapsedToStrBaseline);
BENCHMARK(Tick);
BENCHMARK(TickBaseline);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                perIteration[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    std::map<std::string, double> perIteration;
};

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio to baseline (CPU time per iteration, same run):\n");
    for (const char* name : {"CountToStr", "ElapsedToStr", "Tick"}) {
        auto it = reporter.perIteration.find(name);
        auto base = reporter.perIteration.find(std::string(name) + "Baseline");
        if (it != reporter.perIteration.end() && base != reporter.perIteration.end() && base->second > 0)
            std::printf("  %-14s %.2fx\n", name, it->second / base->second);
    }
    benchmark::Shutdown();
}
