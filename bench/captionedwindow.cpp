// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt window of the program's size with a few standard controls captioned
// in Japanese in the IPA faces: the yardstick of the start-up benchmark for
// what any Qt Widgets program pays to show Japanese text, fonts included.
#include "formvalues.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace {

const QString Gothic = QStringLiteral("IPAGothic");
const QString PGothic = QStringLiteral("IPAPGothic");

QFont font(const QString& face, qreal points, QFont::Weight weight)
{
    QFont f(face);
    f.setPointSizeF(points);
    f.setWeight(weight);
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("captioned window"));
    window.setFixedSize(formvalues::WindowSize.width, formvalues::WindowSize.height);
    window.setFont(font(PGothic, 9, QFont::Normal));

    QLabel label(QStringLiteral("スピンボタン増減幅"), &window);
    label.setFont(font(Gothic, 9.75, QFont::Bold));
    label.setGeometry(16, 16, 160, 20);

    QLineEdit edit(QStringLiteral("２次関数のグラフ"), &window);
    edit.setFont(font(PGothic, 9.75, QFont::Normal));
    edit.setGeometry(16, 48, 160, 24);

    QCheckBox check(QStringLiteral("定義域を表示する"), &window);
    check.setGeometry(16, 84, 160, 20);

    QPushButton button(QStringLiteral("初期化"), &window);
    button.setGeometry(16, 116, 80, 28);

    QSlider slider(Qt::Horizontal, &window);
    slider.setRange(1, 10);
    slider.setGeometry(16, 156, 160, 24);

    window.show();
    return app.exec();
}
