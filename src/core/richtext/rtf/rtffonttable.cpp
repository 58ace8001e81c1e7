/*
 * Collects font table entries keyed by their \f number and answers family and code-page lookups,
 * falling back to the default font and the document's code page.
 */
#include "richtext/rtf/rtffonttable.h"

#include "richtext/rvf/rvfstylesheet.h"

namespace Lesloper {

void RtfFontTable::word(QByteArrayView word, int parameter)
{
    if (word == "f") {
        m_entry = parameter;
        m_entryName.clear();
        // A repeated \f number starts its entry over, discarding the earlier name and code page.
        m_fonts[m_entry] = Font();
    } else if (word == "fcharset" && m_entry >= 0) {
        // Charsets 1 and 2 (default, symbol) name no code page of their own.
        m_fonts[m_entry].codePage = (parameter == 1 || parameter == 2) ? 0 : codePageForCharset(parameter);
    } else if (word == "cpg" && m_entry >= 0) {
        // Whichever of \fcharset and \cpg comes later decides the entry's code page.
        m_fonts[m_entry].codePage = parameter;
    }
}

void RtfFontTable::addText(const QString &text)
{
    for (QChar ch : text) {
        if (ch == u';')
            finishEntry();
        else
            m_entryName += ch;
    }
}

void RtfFontTable::finishEntry()
{
    if (m_entry >= 0 && !m_entryName.trimmed().isEmpty())
        m_fonts[m_entry].name = m_entryName.trimmed();
    m_entryName.clear();
}

QString RtfFontTable::family(int font) const
{
    return m_fonts.value(font >= 0 ? font : m_defaultFont).name;
}

int RtfFontTable::codePage(int font) const
{
    const auto found = m_fonts.constFind(font >= 0 ? font : m_defaultFont);
    // An unknown font number, or a font whose code page is 0, uses the document's code page.
    return found != m_fonts.constEnd() && found->codePage > 0 ? found->codePage : m_documentCodePage;
}

} // namespace Lesloper
