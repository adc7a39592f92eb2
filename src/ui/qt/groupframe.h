// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class DevicePixels;

// A group frame as the fixed layout was drawn for: an etched line around
// the frame whose top edge runs through the middle of the caption's height
// and is interrupted where the caption stands, captionIndent pixels from the
// left. The layout places the controls from the frame's top-left corner
// with room for the caption on the line; a style's group box that draws its
// caption above a lower line would run that line through the first row of
// controls. Lines are drawn in whole device pixels, one device-independent
// pixel each, at every device pixel ratio.
class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int CaptionIndent = 8;
    // The room left clear of the line on either side of the caption.
    static constexpr int CaptionGap = 2;

    explicit GroupFrame(QWidget* parent = nullptr);

    // Where the caption is drawn, in widget coordinates.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintEtchedLine(const DevicePixels& device) const;
};
