/*
 * Flattens a document into plain text, one line per block joined with newlines. List items get
 * their label and a tab in front.
 */
#include "richtext/richtext.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace Lesloper {

namespace {

QString listLabel(const QTextList &list, const QTextBlock &block)
{
    switch (list.format().style()) {
    case QTextListFormat::ListDisc:
        // Bullet styles use fixed characters; other styles take Qt's own item text, such as "1.".
        return QStringLiteral("\u2022");
    case QTextListFormat::ListCircle:
        return QStringLiteral("\u25E6");
    case QTextListFormat::ListSquare:
        return QStringLiteral("\u25AA");
    default:
        return list.itemText(block);
    }
}

QString blockText(const QTextBlock &block)
{
    QString text = block.text();
    for (QChar &character : text) {
        if (character == QChar::LineSeparator)
            character = u'\n';
        else if (character == QChar::Nbsp)
            character = u' ';
    }
    const QTextList *list = block.textList();
    if (!list)
        return text;
    // Indent 2 gives one leading tab; indent 1 or 0 gives none.
    const int level = qMax(0, list->format().indent() - 1);
    return QString(level, u'\t') + listLabel(*list, block) + u'\t' + text;
}

} // namespace

QString writePlainText(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines << blockText(block);
    return lines.join(u'\n');
}

} // namespace Lesloper
