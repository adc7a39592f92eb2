// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/application.h"

#include "ui/qt/accessiblefactory.h"
#include "ui/qt/designedlook.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QLibraryInfo>

namespace {

const QString DisplayName = QStringLiteral("２次関数のグラフ");
const QString QtTranslation = QStringLiteral("qtbase_ja");

// QApplication keeps references to the argument count and list for its
// whole life, so they live here rather than on the caller's stack.
int nameOnlyCount = 1;
char* nameOnly[] = {nullptr, nullptr};

int& onlyTheName(char* programPath)
{
    nameOnly[0] = programPath;
    return nameOnlyCount;
}

// Assistive tools read the application's name from its accessible root,
// which Qt names after the application's name, the executable's; the
// display name is the one meant for people.
class AccessibleApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QGuiApplication::applicationDisplayName();
        return QAccessibleApplication::text(t);
    }
};

QAccessibleInterface* accessibleApplication(const QString&, QObject* object)
{
    if (object && object == QCoreApplication::instance())
        return new AccessibleApplication;
    return nullptr;
}

}  // namespace

Application::Application(int, char** argv) : QApplication(onlyTheName(argv[0]), nameOnly)
{
    setApplicationDisplayName(DisplayName);
    installAccessibleFactory(accessibleApplication);
    if (qtTexts_.load(QtTranslation, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
    designedlook::applyToApplication();
}
