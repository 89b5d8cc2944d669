// The solvers' arithmetic (hooks empty: nothing drawn) and the two value formatters.
#include <benchmark/benchmark.h>

#include <cmath>

#include "design/Design.h"
#include "design/Global.h"
#include "design/Misc.h"

namespace {

// Steps evenly in ratio, not in difference: i = 0 gives lo and i = n - 1 gives hi. With 1e-6, 1000
// and n = 64, i = 21 gives 1e-6 * 1e9^(1/3) = 1e-3. Both ends must be positive and n above 1.
double Spread(double lo, double hi, int64_t i, int64_t n)
{
    return lo * std::pow(hi / lo, static_cast<double>(i) / static_cast<double>(n - 1));
}

// The reset comes first so that it cannot undo the two values set after it. The solver loops call
// this on every pass, so its cost is in their times.
void Prepare(double c1, int decade)
{
    ResetDesignState();
    C1 = c1;
    CapDecade = decade;
}

void BM_Astable(benchmark::State& state, int mode)
{
    const int64_t n = 64;
    int64_t i = 0;
    for (auto _ : state) {
        const double f = Spread(0.01, 2e6, i % n, n);
        // Seven duty steps: i % 7 = 3 gives 0.75 in mode 1 and 0.5 in the others. As 7 and 64
        // share no factor, the pairs of duty and frequency repeat only after 448 passes.
        const double duty = mode == 1 ? 0.51 + 0.48 * static_cast<double>(i % 7) / 6
                                      : 0.01 + 0.98 * static_cast<double>(i % 7) / 6;
        Prepare(mode == 2 ? 1e-8 : 1e-6, mode == 2 ? 10 : 8);
        DesignMode = mode;
        Frequency = f;
        DutyCycle = duty;
        RunSolver();
        benchmark::DoNotOptimize(R1 + R2);
        ++i;
    }
}

void BM_Monostable(benchmark::State& state)
{
    const int64_t n = 64;
    int64_t i = 0;
    for (auto _ : state) {
        Prepare(1e-3, 5);
        PulseLength = Spread(1e-6, 1000, i % n, n);
        SolveMonostable();
        benchmark::DoNotOptimize(R1);
        ++i;
    }
}

// Mode 2 at the ends of the accepted range: the slowest solves.
void BM_Astable50Extreme(benchmark::State& state)
{
    // Benchmark arguments are integers, so the frequency is passed in hundredths: 1 means 0.01 and
    // 200000000 means 2e6, the two ends BM_Astable sweeps between.
    const double f = static_cast<double>(state.range(0)) / 100;
    for (auto _ : state) {
        Prepare(1e-8, 10);
        Frequency = f;
        SolveAstable50();
        benchmark::DoNotOptimize(R2);
    }
}

void BM_FormatOhms(benchmark::State& state)
{
    int64_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatOhms(Spread(0.5, 5e9, i % 32, 32)));
        ++i;
    }
}

void BM_FormatFarads(benchmark::State& state)
{
    int64_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFarads(Spread(1e-13, 1e-3, i % 32, 32)));
        ++i;
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Astable, above50, 1);
BENCHMARK_CAPTURE(BM_Astable, exactly50, 2);
BENCHMARK_CAPTURE(BM_Astable, below50, 3);
BENCHMARK(BM_Monostable);
BENCHMARK(BM_Astable50Extreme)->Arg(1)->Arg(200000000);
BENCHMARK(BM_FormatOhms);
BENCHMARK(BM_FormatFarads);
BENCHMARK_MAIN();
