// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/plotchange.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class CheckBox;
class LineEditTextBox;
class ProgramEnd;
class QLineEdit;
class QCheckBox;
class Slider;
class TextBox;
class TraceKeys;
struct Coefficients;
struct PlotState;
struct WindowState;
namespace Ui {
class MainWindow;
}

// The program's one window, object name "mainWindow". Its controls, their
// places, captions, fonts, start texts and states, focus order, accessible
// texts and object names are the form mainwindow.ui; this class connects
// them to the core, each control to the adapter the core reads it through
// and each event to its handler in ui/handlers.h, shows what the handler
// wrote and tells what it drew (plotChanged), has the plot told to a screen
// reader (SpokenPlot) and heard (TraceKeys), gives the form's F6 key its
// work, and puts the window on the screen at its designed place.
class MainWindow : public QWidget {
    Q_OBJECT
    // Where the window opens: the top-left corner of its client area on the
    // screen, which the form sets (a form's geometry sets only the size).
    // Where the window would not lie wholly on the screen's available area
    // there, it opens moved just enough to lie inside (see placeInside).
    Q_PROPERTY(QPoint clientPosition READ clientPosition WRITE setClientPosition)
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QPoint clientPosition() const { return geometry().topLeft(); }
    void setClientPosition(QPoint position);

signals:
    // Once after each handler, the window showing what it wrote and drew:
    // what it did to the plot. Every follower of the plot (its description,
    // the audio trace) takes it up here; Unchanged is not emitted.
    void plotChanged(PlotChange change);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TextBox* adapt(QLineEdit* edit);
    void report(PlotChange change);
    void reportStep(const Coefficients& before, PlotChange change);
    CheckBox* adapt(QCheckBox* box);
    void connectCoefficients();
    void connectDomain();
    void connectExtremes();
    void connectGeneralSettings();
    void connectSpeech();
    void connectTrace();
    void connectPlotKey();
    QMargins frameMargins() const;
    void fitOnScreen();
    void keepWholeOnEveryDesktop();

    std::unique_ptr<Ui::MainWindow> ui_;
    std::unique_ptr<WindowState> state_;
    std::unique_ptr<PlotState> plot_;

    // The core's views of the controls; the state points at them.
    std::vector<std::unique_ptr<LineEditTextBox>> textBoxes_;
    std::vector<std::unique_ptr<CheckBox>> checkBoxes_;
    std::unique_ptr<Slider> slider_;
    std::unique_ptr<ProgramEnd> programEnd_;
    TraceKeys* trace_ = nullptr;

    // The control that had the focus before the plot, where F6 on the plot
    // goes back to.
    QPointer<QWidget> beforePlot_;

    QPoint designedPosition_;
    // The frame's margins the window was last fitted with, and whether it
    // has been fitted again since the window manager could tell them.
    QMargins fittedMargins_;
    bool refitted_ = false;
};
