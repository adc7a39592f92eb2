#include "ui/qt/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <thread>

namespace fonts {

namespace {

// The thread of startLoading; joined by the first font made, or at exit.
std::jthread& loader()
{
    static std::jthread thread;
    return thread;
}

void waitForLoading()
{
    if (loader().joinable())
        loader().join();
}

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

void startLoading()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // FcInit parses the configuration files and maps the font caches. Qt's
    // font database calls it again on first use and then finds it done.
    loader() = std::jthread([] { FcInit(); });
}

void installSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    waitForLoading();
    const QStringList others = otherJapaneseFaces();
    QFont::insertSubstitutions(Gothic, GothicStandIns + others);
    QFont::insertSubstitutions(PGothic, PGothicStandIns + others);
}

QFont windowFont() { return make(PGothic, 9, QFont::Normal); }
QFont f1() { return make(Gothic, 9.75, QFont::Bold); }
QFont f2() { return make(PGothic, 9.75, QFont::Normal); }
QFont f3() { return make(Gothic, 9, QFont::Bold); }

}  // namespace fonts
