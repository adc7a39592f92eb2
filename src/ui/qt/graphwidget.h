// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/qt/rastersurface.h"

#include <QFrame>

#include <memory>

class DevicePixels;
class QAction;
class QContextMenuEvent;

// The drawing surface Graph: the persistent image of a RasterSurface inside
// the widget's frame (the form gives it its sunken border, which the widget
// paints in whole device pixels). The image fills the drawing area, the
// frame's contents rectangle, with one pixel per device pixel of the screen
// the window opens on, so a high-DPI screen gets the finer pixels. Changes to
// the image are repainted at the next paint; Refresh repaints at once.
//
// The platform's copy keys (Ctrl+C) while the widget has the focus, and
// 「グラフをコピー」 in its context menu, put the picture on the clipboard.
//
// To assistive tools the widget is a graphic (an image on the desktop's
// accessibility bus, which screen readers present on focus), described by
// its accessible description.
class GraphWidget : public QFrame {
    Q_OBJECT
public:
    explicit GraphWidget(QWidget* parent = nullptr);
    ~GraphWidget() override;

    // The surface is made at the drawing area's size when it is first asked
    // for, after the widget has its place and frame; the layout never
    // changes that size afterwards.
    RasterSurface& surface();

    // Puts the picture shown, the surface's image, on the clipboard as an
    // image at device resolution, with its device pixel ratio. Nothing else
    // changes: no file is written and the plot's state is not touched.
    void copyToClipboard();

signals:
    // The surface was refreshed: a plot has just been finished.
    void refreshed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QRect drawingArea(const DevicePixels& device, const QImage& image) const;
    void paintBorder(const DevicePixels& device, const QRect& area) const;

    std::unique_ptr<RasterSurface> surface_;
    QAction* copyAction_;
};
