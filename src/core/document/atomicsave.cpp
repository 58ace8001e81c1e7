/*
 * Writes a file through QSaveFile, so that a failure at opening, writing or committing leaves the
 * target as it was. Each failure becomes a Dutch message. failureMessage examines the folder, the
 * file and the disk after the failure to name a likely cause.
 */
#include "document/atomicsave.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace Lesloper {

namespace {

// What went wrong in words a teacher understands, naming the place; the system's own (English) reason
// follows on a last line for whoever has to fix it.
QString failureMessage(const QString &path, const QString &reason)
{
    const QFileInfo file(path);
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    QString what;
    // Causes are tried in order and only the first that holds is named. If none holds, the message
    // gives just the file and the system's reason.
    if (!QFileInfo(file.absolutePath()).isDir())
        what = QStringLiteral("De map \"%1\" bestaat niet.").arg(folder);
    else if (file.exists() && !file.isWritable())
        what = QStringLiteral("Het bestand is alleen-lezen.");
    else if (!QFileInfo(file.absolutePath()).isWritable())
        what = QStringLiteral("De map \"%1\" is alleen-lezen.").arg(folder);
    else if (const QStorageInfo storage(file.absolutePath()); storage.isValid() && storage.bytesAvailable() == 0)
        what = QStringLiteral("De schijf is vol.");
    QString message = QStringLiteral("Het bestand \"%1\" kan niet worden opgeslagen.").arg(path);
    if (!what.isEmpty())
        message += QLatin1Char(' ') + what;
    return message + QStringLiteral("\n(") + reason + QLatin1Char(')');
}

bool fail(const QString &path, const QString &reason, QString *error)
{
    if (error)
        *error = failureMessage(path, reason);
    return false;
}

} // namespace

bool writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &writeContent, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(path, file.errorString(), error);
    if (!writeContent(file)) {
        // The reason is read first, while the device still holds the error from the failed write.
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(path, reason, error);
    }
    if (!file.commit())
        return fail(path, file.errorString(), error);
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &content, QString *error)
{
    return writeFileAtomically(
        path, [&content](QIODevice &device) { return device.write(content) == content.size(); }, error);
}

} // namespace Lesloper
