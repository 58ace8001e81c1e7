#include "lifecycle/unsavedchanges.h"

#include "document/guidewriter.h"
#include "document/tstartplanning.h"

#include <QBuffer>
#include <QFile>

namespace Lesloper {

namespace {

QByteArray written(const tstartplanning &guide)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeGuide(buffer, guide);
    return bytes;
}

QByteArray fileBytes(const tstartplanning &guide)
{
    QFile file(guide.filePath);
    if (guide.filePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

void UnsavedChanges::remember(const tstartplanning &guide)
{
    m_writtenAtStart = written(guide);
    m_fileAtStart = fileBytes(guide);
}

bool UnsavedChanges::hasUnsavedChanges(const tstartplanning &guide) const
{
    const QByteArray now = written(guide);
    const QByteArray file = fileBytes(guide);
    if (!file.isEmpty() && file != m_fileAtStart)
        return now != file;
    return now != m_writtenAtStart;
}

} // namespace Lesloper
