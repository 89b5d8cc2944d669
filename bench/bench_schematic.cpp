// DrawCircuit of each shipped schematic, with values, on a 650 x 308 page bitmap.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "design/Global.h"
#include "frontend/resources/Resources.h"
#include "platform/vcl/Fonts.h"
#include "platform/vcl/Graphics.h"
#include "schematic/Draw555.h"
#include "schematic/Stringhl.h"

namespace {

void BM_DrawCircuit(benchmark::State& state)
{
    const int block = static_cast<int>(state.range(0));
    const std::vector<std::string> lines = ResourceLines("SHCircuits");
    TStringHolder holder;
    for (int i = 1; i <= 10; ++i)
        holder.Strings().Add(lines.at(static_cast<size_t>(11 * block + i)));
    ResetDesignState();
    ScaleFactor = 1.2;
    CurrentPage = 1;
    C1 = 1e-7;
    C2 = 1e-8;
    C3 = 1e-6;
    C4 = 2.2e-4;
    R1 = 2885.39;
    R2 = 5770.78;
    TBitmap bitmap(650, 308);
    const TRect area = Rect(0, 0, block < 4 ? 650 : 610, 308);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawCircuit(&holder, bitmap.Canvas(), area, true));
    state.SetLabel(lines.at(static_cast<size_t>(11 * block)));
}
BENCHMARK(BM_DrawCircuit)->DenseRange(0, 17)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (!Fonts::RegisterFontFile(QUORVEL_APPFONT)) {
        std::fprintf(stderr, "cannot register %s\n", QUORVEL_APPFONT);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
