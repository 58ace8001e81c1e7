/*
 * Reads a rich-text block into a scratch QTextDocument, then collects the font families named in
 * the character formats of its fragments, walking block by block and fragment by fragment.
 */
#include "readiness/richtextfonts.h"

#include "richtext/richtext.h"

#include <QTextBlock>
#include <QTextDocument>

namespace Lesloper {

QStringList richTextFontFamilies(const QByteArray &block)
{
    QTextDocument document;
    readRichText(block, document); // what could be read names fonts as well
    QStringList families;
    for (QTextBlock paragraph = document.begin(); paragraph.isValid(); paragraph = paragraph.next()) {
        for (auto fragment = paragraph.begin(); !fragment.atEnd(); ++fragment) {
            for (const QString &family :
                 fragment.fragment().charFormat().property(QTextFormat::FontFamilies).toStringList()) {
                // The linear search keeps each family at the position of its first use.
                if (!families.contains(family))
                    families += family;
            }
        }
    }
    return families;
}

} // namespace Lesloper
