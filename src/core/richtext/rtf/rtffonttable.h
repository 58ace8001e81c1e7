#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace Lesloper {

// The fonts of an RTF document (\fonttbl) with its default font (\deff) and code page (\ansicpg): what
// text in a font is decoded with, and the family it shows in.
class RtfFontTable
{
public:
    void setDefaultFont(int font) { m_defaultFont = font; }
    void setDocumentCodePage(int codePage) { m_documentCodePage = codePage; }
    // The code page of text outside any font, such as the font names themselves.
    int documentCodePage() const { return m_documentCodePage; }

    // A word inside the font table: \f starts an entry, \fcharset and \cpg give its code page.
    void word(QByteArrayView word, int parameter);
    // Text inside the font table: the entry's name, ended by ";".
    void addText(const QString &text);
    void finishEntry();

    // For a font number, -1 meaning the default font: its family (empty when unknown) and code page.
    QString family(int font) const;
    int codePage(int font) const;

private:
    struct Font
    {
        QString name;
        int codePage = 0; // 0: the document's
    };

    QHash<int, Font> m_fonts;
    int m_defaultFont = 0;
    int m_documentCodePage = 1252;
    int m_entry = -1;
    QString m_entryName;
};

} // namespace Lesloper
