// SPDX-License-Identifier: GPL-3.0-or-later
// How long a save of the tactile and large-print pages takes, from the
// plot's record to the file on disk through QSaveFile: the tactile page as
// SVG and as PDF and the large-print PDF, for the start-up plot and for the
// heaviest plot (the band, both markers and both trails full).

#include "rasterform.h"

#include "tactile/pagelayout.h"
#include "tactile/qt/pdfpage.h"
#include "tactile/svgpage.h"
#include "ui/handlers.h"
#include "ui/qt/tactilesave.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

enum class Output { TactileSvg, TactilePdf, LargePrintPdf };

void save(benchmark::State& state, Output output, bool heavy)
{
    RasterForm f(1.0, RasterSurface::CircleMode::Stamped);
    if (heavy)
        f.setUpHeavyPlot();
    handlers::onStart(f.state, f.plot);
    QTemporaryDir folder;
    const QString path = folder.filePath(output == Output::TactileSvg ? "page.svg" : "page.pdf");
    const PageKind kind = output == Output::LargePrintPdf ? PageKind::LargePrint : PageKind::Tactile;
    for (auto _ : state) {
        const TactilePage page = layOutPage(f.plot.record, f.plot.trails, PaperSize::A4, kind);
        const QString failure = saveFile(path, [&](QIODevice& device) {
            if (output != Output::TactileSvg)
                return writePdfPage(page, device);
            const std::string svg = svgPage(page);
            return device.write(svg.data(), qint64(svg.size())) == qint64(svg.size());
        });
        if (!failure.isEmpty())
            state.SkipWithError(failure.toStdString().c_str());
    }
}

void startUpSvg(benchmark::State& s) { save(s, Output::TactileSvg, false); }
void startUpPdf(benchmark::State& s) { save(s, Output::TactilePdf, false); }
void startUpLargePrint(benchmark::State& s) { save(s, Output::LargePrintPdf, false); }
void heavySvg(benchmark::State& s) { save(s, Output::TactileSvg, true); }
void heavyPdf(benchmark::State& s) { save(s, Output::TactilePdf, true); }
void heavyLargePrint(benchmark::State& s) { save(s, Output::LargePrintPdf, true); }

BENCHMARK(startUpSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(startUpPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(startUpLargePrint)->Unit(benchmark::kMillisecond);
BENCHMARK(heavySvg)->Unit(benchmark::kMillisecond);
BENCHMARK(heavyPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(heavyLargePrint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);  // fonts for the PDF's texts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
