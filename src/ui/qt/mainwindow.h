// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class CheckBox;
class GraphWidget;
class ProgramEnd;
class QLineEdit;
class QCheckBox;
class Slider;
class TextBox;
struct Form1;
namespace Ui {
class MainWindow;
}

// The program's one window, object name "Form1". Its controls, their places,
// captions, fonts, start texts and states, focus order and accessible texts
// are the form mainwindow.ui; this class connects them to the core: each
// control to the adapter the state record reads it through, each event to
// its handler in ui/handlers.h. The window holds no logic of its own.
//
// Every widget's object name is its name in the layout. A member of a
// control array takes the array's name followed by its index, with an
// underscore between them when the name ends in a digit: "Value0".."Value5",
// "rangeText0", "maxMinCheck1", "remainMaxMinCheck0", "dispRangeCheck0",
// "Spin1_0".."Spin1_5", "spin2_0", "spin2_1", "Label5_0", "Label12_1".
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

    // The object name of member index of the control array name.
    static QString arrayName(const QString& name, int index);

    // The state the handlers work on, for tests and diagnostics.
    const Form1& state() const { return *state_; }
    GraphWidget* graph() const;

    QPoint clientPosition() const { return geometry().topLeft(); }
    void setClientPosition(QPoint position);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TextBox* adapt(QLineEdit* edit);
    CheckBox* adapt(QCheckBox* box);
    void connectCoefficients();
    void connectDomain();
    void connectExtremes();
    void connectGeneralSettings();
    void connectSpeech();
    QMargins frameMargins() const;
    void fitOnScreen();

    std::unique_ptr<Ui::MainWindow> ui_;
    std::unique_ptr<Form1> state_;

    // The core's views of the controls; the state record points at them.
    std::vector<std::unique_ptr<TextBox>> textBoxes_;
    std::vector<std::unique_ptr<CheckBox>> checkBoxes_;
    std::unique_ptr<Slider> slider_;
    std::unique_ptr<ProgramEnd> programEnd_;

    QPoint designedPosition_;
    // The frame's margins the window was last fitted with, and whether it
    // has been fitted again since the window manager could tell them.
    QMargins fittedMargins_;
    bool refitted_ = false;
};
