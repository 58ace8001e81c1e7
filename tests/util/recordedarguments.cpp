#include "util/recordedarguments.h"

#include "util/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace Lesloper {

QStringList waitForRecordedArguments(const QString &folder, int timeout)
{
    const QString path = QDir(folder).filePath(QStringLiteral("argrecorder.txt"));
    // The program renames its file into place, so once it exists it is complete.
    if (!QTest::qWaitFor([&] { return QFile::exists(path); }, timeout))
        return {};
    QStringList recorded = QString::fromUtf8(readFileBytes(path)).split(QChar(0));
    recorded.removeLast(); // after the last NUL
    return recorded;
}

} // namespace Lesloper
