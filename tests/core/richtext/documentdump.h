/*
 * Turns a QTextDocument into lines of text that name only what the document shows, so two
 * documents can be compared as one string. describe is the entry point: it writes the root frame's
 * background and then hands the root frame's iterators to frame, which walks blocks and tables in
 * order. frame and table call each other, with each table cell walked as its own range and its
 * lines indented by two spaces. block prints one paragraph from blockFormat and, per fragment,
 * charFormat or an image note, and color writes '-' for a brush without a style.
 */
#pragma once

#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

// A readable description of what a document shows, for comparing documents in round trips. Structural empty
// blocks around tables are left out, so documents that look the same describe the same.
namespace DocumentDump {

// Writes '-' for a brush with no style and otherwise the colour as #rrggbb, so "no brush" and an
// explicit black brush stay apart.
inline QString color(const QBrush &brush)
{
    return brush.style() == Qt::NoBrush ? QStringLiteral("-") : brush.color().name();
}

// Describes a run as family, rounded point size, then flags and colours, joined by commas, for
// example 'Arial,10,b,fg=#000000'. Values the format leaves unset come from the document's default
// font, so a run that states Arial 10 and one that inherits it print alike.
inline QString charFormat(const QTextCharFormat &format, const QFont &defaultFont)
{
    const QStringList families = format.fontFamilies().toStringList();
    // An unset point size reads as 0 or less, so the default font's size is used instead; 10.4 and
    // 9.6 both round to 10.
    const qreal points = format.fontPointSize() > 0 ? format.fontPointSize() : defaultFont.pointSizeF();
    // Takes the first named family, or the default font's family when the format names none.
    QStringList parts{families.value(0, defaultFont.family()), QString::number(qRound(points))};
    // Any weight at or above DemiBold prints 'b', so a small weight difference between readers
    // still compares equal.
    if (format.fontWeight() >= QFont::DemiBold)
        parts << QStringLiteral("b");
    if (format.fontItalic())
        parts << QStringLiteral("i");
    if (format.fontUnderline())
        parts << QStringLiteral("u");
    if (format.fontStrikeOut())
        parts << QStringLiteral("s");
    if (format.fontOverline())
        parts << QStringLiteral("o");
    const QString foreground = color(format.foreground());
    // A foreground without a brush prints as black, so an unset colour and an explicit black
    // describe the same.
    parts << QStringLiteral("fg=") + (foreground == QLatin1String("-") ? QStringLiteral("#000000") : foreground);
    if (format.background().style() != Qt::NoBrush)
        parts << QStringLiteral("bg=") + color(format.background());
    if (format.isAnchor())
        parts << QStringLiteral("href=") + format.anchorHref();
    return parts.join(QLatin1Char(','));
}

// Prints the alignment, then the left, right, indent, top and bottom values rounded to whole
// numbers, then an optional background, a rule mark and the list style and indent.
inline QString blockFormat(const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    QStringList parts;
    const Qt::Alignment alignment = format.alignment();
    // HCenter is tested first, so a value holding both the centre and right bits prints 'center'.
    // A value with none of the three bits prints 'left'.
    parts << (alignment & Qt::AlignHCenter   ? QStringLiteral("center")
              : alignment & Qt::AlignRight   ? QStringLiteral("right")
              : alignment & Qt::AlignJustify ? QStringLiteral("justify")
                                             : QStringLiteral("left"));
    for (qreal margin :
         {format.leftMargin(), format.rightMargin(), format.textIndent(), format.topMargin(), format.bottomMargin()})
        parts << QString::number(qRound(margin));
    if (format.background().style() != Qt::NoBrush)
        parts << QStringLiteral("bg=") + color(format.background());
    // Only the presence of the rule property counts, not its width.
    if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        parts << QStringLiteral("line");
    // Prints the list's style number and indent, for example style -1 at indent 1 gives
    // 'list=-1/1'.
    if (const QTextList *list = block.textList())
        parts << QStringLiteral("list=%1/%2").arg(list->format().style()).arg(list->format().indent());
    return parts.join(QLatin1Char(','));
}

// Writes 'P[format]' and then each fragment in order, either as 'text'{charFormat} or as an image
// note.
inline QString block(const QTextBlock &block, const QFont &defaultFont)
{
    QString text = QStringLiteral("P[") + blockFormat(block) + QStringLiteral("]");
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        // The image name is not printed, so documents that name the same picture differently still
        // compare equal.
        if (format.isImageFormat()) {
            const QTextImageFormat image = format.toImageFormat();
            // Sizes round to whole pixels and an unset width or height reads as 0, for example '
            // [image 8x6 href=#top]'.
            text += QStringLiteral(" [image %1x%2%3]")
                        .arg(qRound(image.width()))
                        .arg(qRound(image.height()))
                        .arg(image.isAnchor() ? QStringLiteral(" href=") + image.anchorHref() : QString());
            continue;
        }
        text += QStringLiteral(" '") + fragment.text() + QStringLiteral("'{") + charFormat(format, defaultFont) +
                QStringLiteral("}");
    }
    return text;
}

inline bool isTable(QTextFrame::iterator it)
{
    // An end iterator counts as no table.
    return !it.atEnd() && qobject_cast<QTextTable *>(it.currentFrame());
}

// Declared ahead because table prints each cell through frame, while frame prints tables through
// table.
inline QStringList frame(QTextFrame::iterator begin, QTextFrame::iterator end, const QFont &defaultFont);

// Prints 'table RxC', then one line per cell in row order with its span and background, followed
// by the cell's own lines indented two spaces.
inline QStringList table(QTextTable *table, const QFont &defaultFont)
{
    QStringList lines{QStringLiteral("table %1x%2").arg(table->rows()).arg(table->columns())};
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // cellAt returns the covering cell for every position a merged cell spans. Only the
            // cell's own top-left position prints it, so a 1x2 merge in row 0 prints once as 'cell
            // 0,0 1x2' and position 0,1 is skipped.
            if (cell.row() != row || cell.column() != column)
                continue;
            lines << QStringLiteral("cell %1,%2 %3x%4 bg=%5")
                         .arg(row)
                         .arg(column)
                         .arg(cell.rowSpan())
                         .arg(cell.columnSpan())
                         .arg(color(cell.format().background()));
            for (const QString &line : frame(cell.begin(), cell.end(), defaultFont))
                lines << QStringLiteral("  ") + line;
        }
    }
    return lines;
}

inline QStringList frame(QTextFrame::iterator begin, QTextFrame::iterator end, const QFont &defaultFont)
{
    QStringList lines;
    // The range may end inside the parent frame, as a cell's does, so both the range end and atEnd
    // stop the walk.
    for (QTextFrame::iterator it = begin; it != end && !it.atEnd(); ++it) {
        if (auto *qtable = qobject_cast<QTextTable *>(it.currentFrame())) {
            lines << table(qtable, defaultFont);
            continue;
        }
        // Child frames that are not tables are skipped without output.
        if (it.currentFrame())
            continue;
        QTextFrame::iterator next = it;
        ++next;
        bool tableBefore = false;
        if (it != begin) {
            QTextFrame::iterator previous = it;
            --previous;
            tableBefore = isTable(previous);
        }
        const bool isLine = it.currentBlock().blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
        // A block is left out only when it is empty (length 1 is just its separator), carries no
        // rule, and either opens the range right before a table or follows a table and is last or
        // is followed by another table. For example, an empty block after a table that holds a
        // rule is still printed.
        const bool structural = it.currentBlock().length() <= 1 && !isLine &&
                                ((it == begin && isTable(next)) || (tableBefore && (next == end || isTable(next))));
        if (!structural)
            lines << block(it.currentBlock(), defaultFont);
    }
    return lines;
}

inline QString describe(const QTextDocument &document)
{
    QTextFrame *root = document.rootFrame();
    QStringList lines;
    // The root background appears as the first line, and only when it has a brush.
    if (root->frameFormat().background().style() != Qt::NoBrush)
        lines << QStringLiteral("background ") + color(root->frameFormat().background());
    lines << frame(root->begin(), root->end(), document.defaultFont());
    return lines.join(QLatin1Char('\n'));
}

} // namespace DocumentDump
