/*
 * Sets Dutch as the default locale before loading Qt's qtbase catalogue, so the locale stays Dutch
 * even when loading fails.
 */
#include "widgets/dutchtranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Lesloper {

bool installDutchTranslations()
{
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    QLocale::setDefault(dutch);
    // Parented to the application instance so it lives as long as the application; on failure it
    // is deleted at once.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(dutch, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace Lesloper
