// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the raster test's pages into a folder: for each fixture NAME the
// tactile page as NAME.svg and NAME.pdf, the large-print page as
// NAME-large.pdf, and NAME.json with the grid's place and the curves, the
// domain and the markers the page must show.
#include "fakewindow.h"
#include "model/coefficients.h"
#include "plot/curve.h"
#include "tactile/pagelayout.h"
#include "tactile/qt/pdfpage.h"
#include "tactile/svgpage.h"
#include "tactile/tactilepage.h"

#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Fixture : FakeWindow {
    // The row's three texts entered, a, b, c or a, p, q.
    void plot(bool generalRow, std::array<const char*, 3> texts, const char* x0 = nullptr,
              const char* x1 = nullptr)
    {
        for (int i = 0; i < 3; ++i)
            coefficientBoxes[(generalRow ? 0 : 3) + i].contents = texts[i];
        state.generalRowIsSource = generalRow;
        updateCoefficients(state);
        domainInForceCheck.state = x0 ? CheckState::Checked : CheckState::Unchecked;
        showDomainCheck.state = x0 ? CheckState::Checked : CheckState::Unchecked;
        if (x0) {
            domainEndBoxes[0].contents = x0;
            domainEndBoxes[1].contents = x1;
        }
        plotCurve(state, FakeWindow::plot);
    }
};

std::string number(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::string facts(const TactilePage& page, const PlotRecord& record)
{
    std::string json = "{\"width\": " + number(page.width) + ", \"height\": " + number(page.height)
                       + ", \"left\": " + number(page.gridLeft) + ", \"top\": "
                       + number(page.gridTop) + ", \"unit\": " + number(page.gridUnit)
                       + ", \"curves\": [";
    for (int i = 0; i < record.curvesKept(); ++i) {
        const DrawnCurve& c = record.curve(i);
        json += std::string(i ? ", " : "") + "{\"a\": " + number(c.a) + ", \"b\": " + number(c.b)
                + ", \"c\": " + number(c.c) + ", \"domain\": "
                + (c.domainInForce ? "[" + number(c.domainEnds[0].value) + ", "
                                         + number(c.domainEnds[1].value) + "]"
                                   : "null")
                + ", \"markers\": [";
        bool first = true;
        for (const ExtremeBox box : {ExtremeBox::Maximum, ExtremeBox::Minimum}) {
            if (!c.marked(box))
                continue;
            const Extreme& e = box == ExtremeBox::Maximum ? c.extremes.maximum : c.extremes.minimum;
            for (int k = 0; k < e.count; ++k) {
                json += std::string(first ? "" : ", ") + "{\"kind\": \""
                        + (box == ExtremeBox::Maximum ? "maximum" : "minimum") + "\", \"x\": "
                        + number(e.x[k]) + ", \"y\": " + number(e.y) + "}";
                first = false;
            }
        }
        json += "]}";
    }
    return json + "]}\n";
}

bool write(const std::string& base, Fixture& fixture)
{
    const PlotRecord& record = fixture.FakeWindow::plot.record;
    const Trails& trails = fixture.FakeWindow::plot.trails;
    const TactilePage page = layOutPage(record, trails, PaperSize::A4, PageKind::Tactile);
    std::ofstream(base + ".svg") << svgPage(page);
    std::ofstream(base + ".json") << facts(page, record);
    QFile pdf(QString::fromStdString(base + ".pdf"));
    QFile large(QString::fromStdString(base + "-large.pdf"));
    return pdf.open(QIODevice::WriteOnly) && writePdfPage(page, pdf)
           && large.open(QIODevice::WriteOnly)
           && writePdfPage(layOutPage(record, trails, PaperSize::A4, PageKind::LargePrint), large);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tactile_pages FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    Fixture square;
    square.plot(true, {"1", "0", "0"});
    Fixture vertex;
    vertex.showExtremeChecks[0].state = CheckState::Checked;
    vertex.showExtremeChecks[1].state = CheckState::Checked;
    vertex.plot(false, {"-0.5", "3", "4"}, "-2", "5");
    Fixture line;
    line.plot(true, {"0", "0.5", "1"});
    const bool written = write(folder + "/square", square) && write(folder + "/vertex", vertex)
                         && write(folder + "/line", line);
    return written ? 0 : 1;
}
