/*
 * Picks the settings file a subcommand reads: the default one for the program's folder, or the
 * path given after "--ini". The option and its value are removed from the arguments the caller
 * passes on.
 */
#include "settingsoption.h"

#include <QCoreApplication>

namespace Lesloper {

std::optional<InstallationSettings> settingsFromArguments(QStringList &arguments, QString *iniPathOut)
{
    const QString programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QString iniPath = settingsFilePath(programFolder);
    const qsizetype option = arguments.indexOf(QStringLiteral("--ini"));
    if (option >= 0) {
        if (option + 1 >= arguments.size())
            return std::nullopt;
        iniPath = arguments.at(option + 1);
        // Both entries are removed, so only the subcommand's own arguments remain.
        arguments.remove(option, 2);
    }
    if (iniPathOut)
        *iniPathOut = iniPath;
    return readSettings(iniPath, programFolder);
}

} // namespace Lesloper
