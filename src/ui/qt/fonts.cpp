// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace fonts {

namespace {

const QString Gothic = QStringLiteral("ＭＳ ゴシック");
const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QStringList GothicStandIns{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")};
const QStringList PGothicStandIns{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                  QStringLiteral("IPAPゴシック")};

constexpr const char* PointSizeProperty = "pointSizeF";

// Japanese faces installed here, sans-serif ones first: the last resort when
// neither the requested face nor its IPA stand-in exists.
QStringList otherJapaneseFaces()
{
    QStringList faces = QFontDatabase::families(QFontDatabase::Japanese);
    std::stable_partition(faces.begin(), faces.end(), [](const QString& face) {
        return face.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive)
               || face.contains(QStringLiteral("ゴシック"))
               || face.contains(QStringLiteral("Sans"));
    });
    return faces;
}

// The faces of the list that are installed here, in its order.
QStringList installedOf(const QStringList& faces)
{
    const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString& face : faces)
        if (installed.contains(face, Qt::CaseInsensitive))
            present << face;
    return present;
}

// The face to ask for: the requested one when it is installed, else its
// first installed substitute, else the requested one all the same.
QString installedFace(const QString& requested)
{
    const QStringList present = installedOf(QStringList{requested} + QFont::substitutes(requested));
    return present.isEmpty() ? requested : present.first();
}

QString faceToAskFor(const QString& face)
{
    static const QString gothic = installedFace(Gothic);
    static const QString pGothic = installedFace(PGothic);
    if (face == Gothic)
        return gothic;
    if (face == PGothic)
        return pGothic;
    return face;
}

void finishFont(QWidget& control)
{
    if (!control.testAttribute(Qt::WA_SetFont))
        return;
    QFont font = control.font();
    const QString face = font.families().value(0);
    if (const QString asked = faceToAskFor(face); asked != face)
        font.setFamilies({asked});
    if (const QVariant points = control.property(PointSizeProperty); points.isValid())
        font.setPointSizeF(points.toReal());
    if (font != control.font())
        control.setFont(font);
}

}  // namespace

void installSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    const QStringList others = otherJapaneseFaces();
    QFont::insertSubstitutions(Gothic, installedOf(GothicStandIns) + others);
    QFont::insertSubstitutions(PGothic, installedOf(PGothicStandIns) + others);
}

void finishFormFonts(QWidget& form)
{
    finishFont(form);
    for (QWidget* control : form.findChildren<QWidget*>())
        finishFont(*control);
}

}  // namespace fonts
