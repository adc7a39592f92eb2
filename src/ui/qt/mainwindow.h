// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class CheckBox;
class GraphWidget;
class GreyableCheckBox;
class LineEdit;
class ProgramEnd;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class Slider;
class SpinButton;
class TextBox;
struct Form1;

// The program's one window, object name "Form1": the controls laid out in
// device-independent pixels at 15 twips each, wired to the core's handlers
// with the state record they work on. The window holds no logic of its own:
// every event is forwarded to its handler in ui/handlers.h.
//
// Every widget's object name is its name in the layout. A member of a
// control array takes the array's name followed by its index, with an
// underscore between them when the name ends in a digit: "Value0".."Value5",
// "rangeText0", "maxMinCheck1", "remainMaxMinCheck0", "dispRangeCheck0",
// "Spin1_0".."Spin1_5", "spin2_0", "spin2_1", "Label5_0", "Label12_1".
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The object name of member index of the control array name.
    static QString arrayName(const QString& name, int index);

    // The state the handlers work on, for tests and diagnostics.
    const Form1& state() const { return *state_; }
    GraphWidget* graph() const { return Graph; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectAdapters();
    void wireEvents();
    void setFocusOrder();
    void describeControls();

    std::unique_ptr<Form1> state_;

    GraphWidget* Graph = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* ExitButton = nullptr;

    std::array<LineEdit*, 6> Value{};
    std::array<SpinButton*, 6> Spin1{};
    QPushButton* valueInitButton = nullptr;
    LineEdit* intervalText = nullptr;

    GreyableCheckBox* rangeEnableCheck = nullptr;
    std::array<LineEdit*, 2> rangeText{};
    std::array<SpinButton*, 2> spin2{};
    SpinButton* rangeMoveSpin = nullptr;
    LineEdit* intervalText2 = nullptr;
    GreyableCheckBox* dispRangeCheck = nullptr;

    std::array<GreyableCheckBox*, 2> maxMinCheck{};
    std::array<GreyableCheckBox*, 2> remainMaxMinCheck{};

    GreyableCheckBox* remainOldCheck = nullptr;
    QSlider* densityBar = nullptr;

    std::vector<QWidget*> focusOrder_;

    // The core's views of the controls; the state record points at them.
    std::vector<std::unique_ptr<TextBox>> textBoxes_;
    std::vector<std::unique_ptr<CheckBox>> checkBoxes_;
    std::unique_ptr<Slider> slider_;
    std::unique_ptr<ProgramEnd> programEnd_;
};
