#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QTextListFormat>

namespace Lesloper {

// The list definitions of an RTF document: \listtable gives each list's numbering per level (\levelnfc),
// \listoverridetable the \ls numbers that paragraphs use to name a list.
class RtfListTable
{
public:
    void word(QByteArrayView word, int parameter, bool inOverrideTable);

    // The numbering of a level of the list that an \ls number names; a bullet where nothing says otherwise.
    QTextListFormat::Style style(int listOverride, int level) const;

private:
    QHash<int, int> m_listOfOverride;    // \ls number to \listid
    QHash<int, QList<int>> m_listLevels; // \listid to \levelnfc per level
    QList<int> m_currentLevels;
    int m_overrideListId = 0;
};

} // namespace Lesloper
