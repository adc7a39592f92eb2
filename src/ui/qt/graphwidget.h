#pragma once

#include "surface/qt/rastersurface.h"

#include <QFrame>

#include <memory>

// The drawing surface Graph: a sunken frame 2 pixels wide around the
// persistent image of a RasterSurface. The image has one pixel per device
// pixel of the screen the window opens on, so a high-DPI screen gets the finer
// pixels. Changes to the image are repainted at the next paint; Refresh
// repaints at once.
class GraphWidget : public QFrame {
    Q_OBJECT
public:
    static constexpr int BorderWidth = 2;

    // innerSize: the drawing area in device-independent pixels.
    GraphWidget(QSize innerSize, QWidget* parent);
    ~GraphWidget() override;

    RasterSurface& surface() { return *surface_; }
    const RasterSurface& surface() const { return *surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<RasterSurface> surface_;
};
