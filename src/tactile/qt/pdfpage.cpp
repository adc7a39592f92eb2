// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/qt/pdfpage.h"

#include "tactile/tactilepage.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
#include <QString>

namespace {

// Painter units per millimetre: the writer at 1200 dots per inch.
constexpr int Resolution = 1200;
constexpr double UnitsPerMillimetre = Resolution / 25.4;
// Dashes along a line, in millimetres, as the SVG draws them.
constexpr double DashLength = 4.0;
constexpr double DashGap = 2.5;
const QColor CaptionRed{220, 0, 0};

QPointF at(PagePoint p) { return {p.x * UnitsPerMillimetre, p.y * UnitsPerMillimetre}; }

QColor grayOf(int level) { return QColor(level, level, level); }

QPen penFor(const PageLine& line)
{
    QPen pen(grayOf(line.height), line.width * UnitsPerMillimetre, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    switch (line.style) {
    case LineStyle::Dashed:
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({DashLength / line.width, DashGap / line.width});
        break;
    case LineStyle::Solid:
    case LineStyle::Points: break;
    }
    return pen;
}

void paintLine(QPainter& painter, const PageLine& line)
{
    painter.setPen(penFor(line));
    painter.setBrush(Qt::NoBrush);
    if (line.style == LineStyle::Points) {
        for (const auto& piece : line.pieces)
            for (const PagePoint p : piece)
                painter.drawPoint(at(p));
        return;
    }
    QPainterPath path;
    for (const auto& piece : line.pieces) {
        if (piece.empty())
            continue;
        path.moveTo(at(piece.front()));
        for (std::size_t i = 1; i < piece.size(); ++i)
            path.lineTo(at(piece[i]));
    }
    painter.drawPath(path);
}

void paintMarker(QPainter& painter, const PageMarker& marker)
{
    const QColor color = grayOf(marker.height);
    const bool ring = marker.ringWidth > 0;
    const double radius =
        (ring ? (marker.diameter - marker.ringWidth) / 2 : marker.diameter / 2) * UnitsPerMillimetre;
    if (ring) {
        painter.setPen(QPen(color, marker.ringWidth * UnitsPerMillimetre));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
    }
    painter.drawEllipse(at(marker.center), radius, radius);
}

void paintText(QPainter& painter, const PageText& text)
{
    QFont font(QStringLiteral("sans-serif"));
    font.setPointSizeF(text.points);
    painter.setFont(font);
    painter.setPen(text.caption ? CaptionRed : grayOf(text.height));
    const QString words = QString::fromStdString(text.text);
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(words);
    QPointF anchor = at(text.anchor);
    if (text.align == PageText::Align::Center)
        anchor.rx() -= width / 2;
    else if (text.align == PageText::Align::Right)
        anchor.rx() -= width;
    painter.drawText(anchor, words);
}

}  // namespace

bool writePdfPage(const TactilePage& page, QIODevice& device)
{
    QPdfWriter writer(&device);
    writer.setResolution(Resolution);
    writer.setTitle(QString::fromStdString(page.title));
    writer.setCreator(QStringLiteral("quadratic-graph"));
    const QPageSize size(QSizeF(page.width, page.height), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, page.width * UnitsPerMillimetre, page.height * UnitsPerMillimetre),
                     Qt::white);
    for (const PageLine& line : page.lines)
        paintLine(painter, line);
    for (const PageMarker& marker : page.markers)
        paintMarker(painter, marker);
    for (const PageText& text : page.texts)
        paintText(painter, text);
    return painter.end();
}
