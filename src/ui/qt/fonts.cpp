// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace fonts {

namespace {

const QStringList GothicStandIns{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")};
const QStringList PGothicStandIns{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                  QStringLiteral("IPAPゴシック")};

// Japanese faces installed here, sans-serif ones first: the last resort when
// neither the requested face nor its IPA stand-in exists.
QStringList otherJapaneseFaces()
{
    QStringList faces = QFontDatabase::families(QFontDatabase::Japanese);
    std::stable_partition(faces.begin(), faces.end(), [](const QString& face) {
        return face.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive)
               || face.contains(QStringLiteral("ゴシック")) || face.contains(QStringLiteral("Sans"));
    });
    return faces;
}

// The face to ask for: the requested one when it is installed, else its
// first installed stand-in. Naming an installed face spares the font
// matching a failed lookup for every font made, which shows at start-up.
QString installedFace(const QString& requested)
{
    const QStringList installed = QFontDatabase::families();
    const QStringList candidates = QStringList{requested} + QFont::substitutes(requested);
    for (const QString& face : candidates)
        if (installed.contains(face, Qt::CaseInsensitive))
            return face;
    return requested;
}

QFont make(const QString& face, qreal points, int weight)
{
    installSubstitutions();
    static const QString gothic = installedFace(Gothic);
    static const QString pGothic = installedFace(PGothic);
    QFont font(face == Gothic ? gothic : pGothic);
    font.setPointSizeF(points);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

}  // namespace

void installSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    const QStringList others = otherJapaneseFaces();
    QFont::insertSubstitutions(Gothic, GothicStandIns + others);
    QFont::insertSubstitutions(PGothic, PGothicStandIns + others);
}

QFont windowFont() { return make(PGothic, 9, QFont::Normal); }
QFont f1() { return make(Gothic, 9.75, QFont::Bold); }
QFont f2() { return make(PGothic, 9.75, QFont::Normal); }
QFont f3() { return make(Gothic, 9, QFont::Bold); }

}  // namespace fonts
