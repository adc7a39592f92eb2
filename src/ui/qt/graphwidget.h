// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/graphmapping.h"
#include "surface/qt/rastersurface.h"

#include <QFrame>
#include <QPoint>

#include <memory>
#include <optional>

class DevicePixels;
class QAction;
class QContextMenuEvent;
class QKeyEvent;
class QMenu;

// The plot: the persistent image of a RasterSurface inside the widget's
// frame (the form gives it its sunken border, which the widget paints in
// whole device pixels). The image fills the drawing area, the frame's
// contents rectangle, with one pixel per device pixel of the screen the
// window opens on, so a high-DPI screen gets the finer pixels. Changes to
// the image are repainted at the next paint; the surface's repaint()
// repaints at once.
//
// The platform's copy keys (Ctrl+C) while the widget has the focus, and
// 「グラフをコピー」 in its context menu, put the picture on the clipboard. The
// context menu holds the widget's actions, that one first, then those the
// form adds to it. It opens with a right click, the Menu key or Shift+F10,
// from the keyboard with its first entry chosen, so a screen reader says
// it. It is one menu for the widget's life, hidden when closed: a menu
// made for each opening and deleted on its close was freed while still
// handling the key that closed it whenever a nested event loop ran, and a
// screen reader lost the entries of every menu after the first (Qt keeps
// one accessible entry per action, tied to the first menu that showed it).
//
// Over the picture the widget can draw a ring, the trace point's: a bright
// orange, a color the plot never uses, laid out in whole device pixels.
//
// To assistive tools the widget is a GraphAccessible: a graphic, described
// by its accessible description, which can also say a short text.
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

    // Rings the point of the surface, or, with nullopt, takes the ring away.
    void setRing(std::optional<SurfacePoint> at);
    // Tells assistive tools the text, while the widget has the focus.
    void announce(const QString& text);

    // The context menu while it is open, else null.
    QMenu* openMenu() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void popUpMenu(QPoint at, bool fromKeyboard);
    QRect drawingArea(const DevicePixels& device, const QImage& image) const;
    void paintBorder(const DevicePixels& device, const QRect& area) const;
    void paintRing(const DevicePixels& device, const QRect& area) const;

    std::unique_ptr<RasterSurface> surface_;
    QAction* copyAction_;
    QMenu* menu_ = nullptr;  // made at the first opening
    std::optional<SurfacePoint> ring_;
};
