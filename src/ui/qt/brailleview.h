// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class PlotRecord;
class QPlainTextEdit;
class TraceKeys;

// The plot in Japanese Braille, for a student's Braille display: a small
// window of its own beside the program's window, object name
// "brailleView", with a read-only text ("brailleText"), one line per
// sentence as Unicode Braille: the newest curve's formula in both forms, its
// shape with the vertex and the axis, the intercepts, the extremes, and
// last the trace point's coordinates. It follows every change of the plot
// and of the trace point (refresh), its caret staying on the line the
// student was on. Escape or its close box closes it and gives the focus
// back to the plot. Its accessible name and description say in print what
// it holds, so that a screen reader does not spell out the dots' patterns
// in speech before the student asks for a line.
class BrailleView : public QWidget {
    Q_OBJECT
public:
    // Beside the plot's window, which it leaves as designed: no child of it.
    BrailleView(const PlotRecord& record, const TraceKeys& trace, QWidget* plot);

    // The view's text: its lines joined by line feeds.
    QString text() const;

public slots:
    // Shows the view beside its parent window, the focus on its text.
    void open();
    // Writes the lines again from the plot and the trace point.
    void refresh();
    // Puts the view's text on the clipboard, as Unicode Braille.
    void copyToClipboard();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void placeBesidePlotWindow();

    const PlotRecord& record_;
    const TraceKeys& trace_;
    QWidget* plot_;
    QPlainTextEdit* text_;
    bool placed_ = false;
};
