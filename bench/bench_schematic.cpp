// DrawCircuit of each shipped schematic, with values, on a 650 x 308 page bitmap.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

#include "platform/vcl/Graphics.h"
#include "schematic/Draw555.h"
#include "schematic/Stringhl.h"
#include "schematic/tools/SampleDesign.h"

namespace {

void BM_DrawCircuit(benchmark::State& state)
{
    const int block = static_cast<int>(state.range(0));
    TStringHolder holder;
    const std::string name = SampleDesign::LoadBlock(holder, block);
    SampleDesign::Set();
    TBitmap bitmap(650, 308);
    const TRect area = SampleDesign::BlockArea(block);
    // Loading the block and setting the sample values happen before the loop, so only the drawing
    // is timed. The bitmap is not cleared between passes; each one draws over the last.
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawCircuit(&holder, bitmap.Canvas(), area, true));
    state.SetLabel(name);
}
// DenseRange includes both ends, so this makes 18 runs, one per block, each labelled with the name
// LoadBlock returned.
BENCHMARK(BM_DrawCircuit)->DenseRange(0, 17)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    // The font is registered once the application object exists, and a failure ends the program
    // before any benchmark runs.
    if (!SampleDesign::RegisterAppFont())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
