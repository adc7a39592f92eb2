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
               || face.contains(QStringLiteral("ゴシック")) || face.contains(QStringLiteral("Sans"));
    });
    return faces;
}

// Only the names installed here: each absent name would cost a failed font
// match for every font that falls back through it.
QStringList installedOf(const QStringList& faces)
{
    const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString& face : faces)
        if (installed.contains(face, Qt::CaseInsensitive))
            present << face;
    return present;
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

void applyPointSizes(QWidget& form)
{
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const QVariant points = control->property(PointSizeProperty);
        if (!points.isValid())
            continue;
        QFont font = control->font();
        font.setPointSizeF(points.toReal());
        control->setFont(font);
    }
}

}  // namespace fonts
