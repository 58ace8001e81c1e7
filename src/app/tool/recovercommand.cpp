/*
 * Implements the recover subcommand. It either lists the recovery copies or writes the newest copy
 * of a guide to OUT.
 */
#include "toolcommand.h"

#include "document/atomicsave.h"
#include "document/guidefile.h"
#include "platform/foldertransaction.h"
#include "recovery/recoverystore.h"
#include "visiblecontrols.h"

#include <QDir>
#include <QFile>

namespace Lesloper {

namespace {

// Builds one tab-separated line per copy. The fields are the original path, the time taken in
// local time (or "onleesbaar" when the note cannot be read), the size, 1 or 0 for writerRunning(),
// and the copy's path.
QString listLine(const RecoveryCopy &copy)
{
    const QString taken = copy.noteReadable
                              ? copy.note.taken.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                              : QStringLiteral("onleesbaar");
    const QStringList fields{withVisibleControls(copy.note.originalPath), taken, QString::number(copy.size),
                             copy.writerRunning() ? QStringLiteral("1") : QStringLiteral("0"),
                             withVisibleControls(copy.copyPath)};
    return fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

int listCopies()
{
    for (const RecoveryCopy &copy : RecoveryStore().copies())
        printOut(listLine(copy));
    return 0;
}

// The copy must hold what its note says (a guide that loads) before it replaces anything at OUT. An update
// killed in the guide's folder is finished or rolled back first, as whoever touches the folder does.
int writeNewest(const QString &guide, const QString &out)
{
    if (const PendingFolderResult pending = finishPendingFolderTransaction(guideFolder(guide)); !pending.ok()) {
        printError(pending.error + QLatin1Char('\n'));
        return 1;
    }
    const auto copy = RecoveryStore().newestFor(guide);
    if (!copy) {
        printError(QStringLiteral("Er is geen herstelkopie van \"%1\".\n").arg(QDir::toNativeSeparators(guide)));
        return 1;
    }
    // A copy that fails its read check is never written to OUT.
    if (const QString error = copy->readError(); !error.isEmpty()) {
        printError(error + QLatin1Char('\n'));
        return 1;
    }
    QFile file(copy->copyPath);
    QString error;
    // The write goes through writeFileAtomically. When the open fails, or the write fails without
    // an error text, the file's own errorString is printed.
    if (!file.open(QIODevice::ReadOnly) || !writeFileAtomically(out, file.readAll(), &error)) {
        printError((error.isEmpty() ? file.errorString() : error) + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

int recover(const QStringList &arguments)
{
    // --list counts only when it is the sole argument.
    if (arguments == QStringList{QStringLiteral("--list")})
        return listCopies();
    // A first argument that starts with '-' is rejected, so "--list X" is a usage error rather
    // than a guide named --list.
    if (arguments.size() != 2 || arguments.at(0).startsWith(QLatin1Char('-')))
        return usageError("recover");
    return writeNewest(arguments.at(0), arguments.at(1));
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(recover, "recover", "--list | GUIDE OUT", Lesloper::recover);
