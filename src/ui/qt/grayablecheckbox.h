// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

// A check box whose grayed state only the program sets: a user click on a
// grayed box ticks it, a click on a ticked box unticks it, a click on an
// unticked box ticks it; no click ever grays a box. `clicked` is emitted
// after the box has taken its new state. The state is a property, so a form
// can gray a box from the start.
//
// The program writes the state with setCheckState, which raises nothing.
// Every other change comes from the user and acts as a click, `clicked`
// included: the mouse, the space bar, the accessible Press action and the
// accessible Toggle action, which calls toggle() (so setChecked() too).
class GrayableCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(Qt::CheckState checkState READ checkState WRITE setCheckState)
public:
    explicit GrayableCheckBox(QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
    void checkStateSet() override;

private:
    void tickAfterToggleFromGray();

    bool tickAfterToggle_ = false;
};
