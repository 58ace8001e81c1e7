/*
 * Compares a guide with its remembered state: a copy of the guide and its file's bytes. When the
 * file has been written since, the comparison is made against the file instead.
 */
#include "lifecycle/unsavedchanges.h"

#include "document/guidecompare.h"
#include "document/guidecopy.h"
#include "document/guidewriter.h"
#include "document/tstartplanning.h"

#include <QFile>

namespace Lesloper {

namespace {

QByteArray fileBytes(const tstartplanning &guide)
{
    QFile file(guide.filePath);
    // No file name or an unreadable file gives empty bytes, so the check falls back to the copy.
    if (guide.filePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

void UnsavedChanges::remember(const tstartplanning &guide)
{
    m_atStart = copyGuide(guide);
    m_fileAtStart = fileBytes(guide);
}

bool UnsavedChanges::hasUnsavedChanges(const tstartplanning &guide) const
{
    const QByteArray file = fileBytes(guide);
    // The file changed after remember, so it was saved in some other way: the guide is compared
    // with it.
    if (!file.isEmpty() && file != m_fileAtStart)
        return writtenGuide(guide) != file;
    return !m_atStart || !writesSameGuide(guide, *m_atStart);
}

} // namespace Lesloper
