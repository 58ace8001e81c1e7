/*
 * Builds two maps while the list tables are read, so style can follow an \ls number to its \listid
 * and then to the \levelnfc of a level.
 */
#include "richtext/rtf/rtflisttable.h"

namespace Lesloper {

void RtfListTable::word(QByteArrayView word, int parameter, bool inOverrideTable)
{
    // \list starts a fresh set of levels, of which at most nine are kept.
    if (word == "list")
        m_currentLevels.clear();
    else if (word == "levelnfc" && m_currentLevels.size() < 9)
        m_currentLevels.append(parameter);
    else if (word == "listid" && inOverrideTable)
        m_overrideListId = parameter;
    else if (word == "listid")
        m_listLevels.insert(parameter, m_currentLevels);
    else if (word == "ls" && inOverrideTable)
        m_listOfOverride.insert(parameter, m_overrideListId);
}

QTextListFormat::Style RtfListTable::style(int listOverride, int level) const
{
    const QList<int> levels = m_listLevels.value(m_listOfOverride.value(listOverride));
    // A missing override, list or level gives 23, which falls through to the bullet.
    switch (levels.value(level, 23)) {
    case 0:
        return QTextListFormat::ListDecimal;
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDisc;
    }
}

} // namespace Lesloper
