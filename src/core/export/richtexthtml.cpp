/*
 * Converts a stored rich-text block into HTML for an exported page. richTextHtml loads the block
 * into a QTextDocument and drives one HtmlWriter over the root frame. Frames are walked
 * recursively: blocks become paragraphs or list items, tables become HTML tables, and fragments
 * become escaped text with inline styles and allowed links. Pictures are added to the export as
 * files, and each added path goes into the caller's used list. The writer keeps the open list
 * between blocks, so a table, the end of a cell and take each close it first.
 */
#include "export/richtexthtml.h"

#include "export/exportfiles.h"
#include "export/exportnames.h"
#include "richtext/pictures.h"
#include "richtext/richtext.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace Lesloper {

namespace {

class HtmlWriter
{
public:
    HtmlWriter(const QTextDocument &document, ExportFiles &files, const QString &prefix, QStringList &used)
        : m_document(document), m_files(files), m_prefix(prefix), m_used(used)
    {
    }

    void writeFrame(QTextFrame::iterator it);
    // take closes a list still open at the end and moves the HTML out, leaving the writer empty.
    QString take()
    {
        closeList();
        return std::move(m_html);
    }

private:
    void writeBlock(const QTextBlock &block);
    void writeTable(const QTextTable &table);
    void writeFragment(const QTextFragment &fragment);
    void writePicture(const QTextImageFormat &format);
    void closeList();

    const QTextDocument &m_document;
    ExportFiles &m_files;
    QString m_prefix;
    QStringList &m_used;
    QString m_html;
    // The list whose opening tag was written last and not yet closed, or null; it is compared by
    // pointer with each block's list.
    const QTextList *m_list = nullptr;
};

QString textStyle(const QTextCharFormat &format)
{
    QStringList style;
    // DemiBold and heavier weights count as bold; lighter ones add nothing.
    if (format.fontWeight() >= QFont::DemiBold)
        style << QStringLiteral("font-weight:bold");
    if (format.fontItalic())
        style << QStringLiteral("font-style:italic");
    QStringList lines;
    if (format.fontUnderline())
        lines << QStringLiteral("underline");
    if (format.fontStrikeOut())
        lines << QStringLiteral("line-through");
    if (!lines.isEmpty())
        style << QStringLiteral("text-decoration:") + lines.join(u' ');
    // Only brushes set on the format are written; name() gives #rrggbb, so any transparency is
    // dropped.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        style << QStringLiteral("color:") + format.foreground().color().name();
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
        style << QStringLiteral("background-color:") + format.background().color().name();
    // Point sizes are rounded to whole points, so 10.5 becomes 11; an unset size is 0 or less and
    // is left out.
    if (const qreal points = format.fontPointSize(); points > 0)
        style << QStringLiteral("font-size:%1pt").arg(qRound(points));
    return style.join(u';');
}

QString alignment(Qt::Alignment align)
{
    // The tests run in this order, so centring wins; left or unset alignment gives no style.
    if (align & Qt::AlignHCenter)
        return QStringLiteral(" style=\"text-align:center\"");
    if (align & Qt::AlignRight)
        return QStringLiteral(" style=\"text-align:right\"");
    if (align & Qt::AlignJustify)
        return QStringLiteral(" style=\"text-align:justify\"");
    return {};
}

// Links that start nothing on the reader's computer: javascript:, file: and the like are left as plain text.
bool isSafeLink(const QString &href)
{
    // A relative link has an empty scheme and is dropped too, so only absolute http, https and
    // mailto links stay.
    const QString scheme = QUrl(href).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

void HtmlWriter::writeFrame(QTextFrame::iterator it)
{
    for (; !it.atEnd(); ++it) {
        // A table closes an open list; any other nested frame is written inline, and a list stays
        // open across it.
        if (const auto *table = qobject_cast<const QTextTable *>(it.currentFrame())) {
            closeList();
            writeTable(*table);
        } else if (it.currentFrame()) {
            writeFrame(it.currentFrame()->begin());
        } else {
            writeBlock(it.currentBlock());
        }
    }
}

void HtmlWriter::closeList()
{
    // The closing tag is chosen by the same style test as the opening one, so it always matches.
    if (m_list)
        m_html += m_list->format().style() <= QTextListFormat::ListSquare ? QStringLiteral("</ul>\n")
                                                                          : QStringLiteral("</ol>\n");
    m_list = nullptr;
}

void HtmlWriter::writeBlock(const QTextBlock &block)
{
    const QTextList *list = block.textList();
    // Consecutive blocks of one list share one list element; a block of another list, or one
    // outside any list, closes it first.
    if (list != m_list) {
        closeList();
        if (list) {
            // QTextListFormat's bullet styles are the negative numbers down to ListSquare.
            m_html += list->format().style() <= QTextListFormat::ListSquare ? QStringLiteral("<ul>\n")
                                                                            : QStringLiteral("<ol>\n");
            m_list = list;
        }
    }
    const QString tag = list ? QStringLiteral("li") : QStringLiteral("p");
    m_html += u'<' + tag + alignment(block.blockFormat().alignment()) + u'>';
    for (auto it = block.begin(); !it.atEnd(); ++it)
        writeFragment(it.fragment());
    m_html += QStringLiteral("</") + tag + QStringLiteral(">\n");
}

void HtmlWriter::writeTable(const QTextTable &table)
{
    m_html += QStringLiteral("<div class=\"tabel\"><table>\n");
    for (int row = 0; row < table.rows(); ++row) {
        m_html += QStringLiteral("<tr>");
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // cellAt gives the spanning cell for every position it covers, so only its top-left
            // position writes it: a 2×2 merged cell is written once, with rowspan and colspan 2.
            if (cell.row() != row || cell.column() != column)
                continue; // covered by a merged cell
            m_html += QStringLiteral("<td");
            if (cell.rowSpan() > 1)
                m_html += QStringLiteral(" rowspan=\"%1\"").arg(cell.rowSpan());
            if (cell.columnSpan() > 1)
                m_html += QStringLiteral(" colspan=\"%1\"").arg(cell.columnSpan());
            m_html += u'>';
            writeFrame(cell.begin());
            // A list inside the cell is closed before </td>, so it does not stay open into the
            // next cell.
            closeList();
            m_html += QStringLiteral("</td>");
        }
        m_html += QStringLiteral("</tr>\n");
    }
    m_html += QStringLiteral("</table></div>\n");
}

void HtmlWriter::writeFragment(const QTextFragment &fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
        writePicture(format.toImageFormat());
        return;
    }
    // Qt keeps line breaks inside a paragraph as U+2028.
    QString text = fragment.text().toHtmlEscaped();
    // Escaping comes first, so the inserted <br> tags stay markup; object replacement characters
    // are dropped, since pictures come as image fragments.
    text.replace(QChar::LineSeparator, QStringLiteral("<br>"));
    text.remove(QChar::ObjectReplacementCharacter);
    if (const QString style = textStyle(format); !style.isEmpty())
        text = QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
    // The link wraps the styled span; an anchor with a link that is not allowed keeps its text but
    // loses the link.
    if (format.isAnchor() && isSafeLink(format.anchorHref()))
        text = QStringLiteral("<a href=\"%1\">%2</a>").arg(format.anchorHref().toHtmlEscaped(), text);
    m_html += text;
}

// Browsers show JPEG, PNG and GIF everywhere; bitmaps and metafiles go as PNG of what the editor shows.
void HtmlWriter::writePicture(const QTextImageFormat &format)
{
    QByteArray bytes = pictureBytes(format, m_document, "PNG");
    const PictureKind kind = pictureKind(bytes);
    // The extension follows the kind of the bytes. Bytes of any other kind are redrawn as PNG from
    // the document's image resource, and the picture is left out when there is no such resource.
    QString extension = kind == PictureKind::Jpeg  ? QStringLiteral("jpg")
                        : kind == PictureKind::Gif ? QStringLiteral("gif")
                                                   : QStringLiteral("png");
    if (kind != PictureKind::Jpeg && kind != PictureKind::Gif && kind != PictureKind::Png) {
        const QImage image = m_document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
        if (image.isNull())
            return;
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // An empty path from addContent leaves the picture out without adding it to used.
    const QString path = m_files.addContent(bytes, QStringLiteral("afbeelding"), extension);
    if (path.isEmpty())
        return;
    m_used << path;
    m_html += QStringLiteral("<img src=\"%1\" alt=\"\"").arg(m_prefix + linkTo(path));
    // Width and height are written only when both are set, rounded to whole pixels.
    if (format.width() > 0 && format.height() > 0)
        m_html +=
            QStringLiteral(" width=\"%1\" height=\"%2\"").arg(qRound(format.width())).arg(qRound(format.height()));
    m_html += u'>';
}

} // namespace

QString richTextHtml(const QByteArray &block, ExportFiles &files, const QString &pathPrefix, QStringList &used)
{
    QTextDocument document;
    readRichText(block, document);
    // An empty document gives an empty string and adds no files.
    if (document.isEmpty())
        return {};
    HtmlWriter writer(document, files, pathPrefix, used);
    writer.writeFrame(document.rootFrame()->begin());
    return writer.take();
}

} // namespace Lesloper
