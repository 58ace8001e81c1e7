#include "document/atomicsave.h"

#include <QSaveFile>

namespace Lesloper {

namespace {

bool fail(const QString &path, const QString &reason, QString *error)
{
    if (error)
        *error = QStringLiteral("Het bestand \"%1\" kan niet worden opgeslagen: %2").arg(path, reason);
    return false;
}

} // namespace

bool writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &writeContent, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(path, file.errorString(), error);
    if (!writeContent(file)) {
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
