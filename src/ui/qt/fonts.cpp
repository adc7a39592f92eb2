#include "ui/qt/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace fonts {

namespace {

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

QFont make(const QString& face, qreal points, int weight)
{
    QFont font(face);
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
    QFont::insertSubstitutions(Gothic, QStringList{QStringLiteral("IPAGothic"),
                                                   QStringLiteral("IPAゴシック")}
                                           + others);
    QFont::insertSubstitutions(PGothic, QStringList{QStringLiteral("IPAPGothic"),
                                                    QStringLiteral("IPA Pゴシック"),
                                                    QStringLiteral("IPAPゴシック")}
                                            + others);
}

QFont windowFont() { return make(PGothic, 9, QFont::Normal); }
QFont f1() { return make(Gothic, 9.75, QFont::Bold); }
QFont f2() { return make(PGothic, 9.75, QFont::Normal); }
QFont f3() { return make(Gothic, 9, QFont::Bold); }

}  // namespace fonts
