#pragma once

#include <QList>
#include <QString>

namespace Lesloper {

// One entry of a companion program's start-section list: the text the author picks and the code the
// item stores. Codes repeat in the statistics list, so a code does not identify one entry.
struct SectionEntry
{
    QString text;
    int code;
};

const QList<SectionEntry> &graphingSections();
const QList<SectionEntry> &statisticsSections();

// The position of the first entry carrying the code, or -1 (also for the "no section" code -1).
int firstEntryWithCode(const QList<SectionEntry> &entries, int code);

} // namespace Lesloper
