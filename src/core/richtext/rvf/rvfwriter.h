#pragma once

#include "richtext/rvf/rvfheader.h"
#include "richtext/rvf/rvfstylesheet.h"

#include <QHash>
#include <QTextFrame>

class QTextBlock;
class QTextDocument;
class QTextImageFormat;
class QTextTable;
class QTextTableCell;

namespace Lesloper {

// Writes a document as binary RVF the way the comment editor saves: background, the text, paragraph and list
// styles it uses, the layout, then the items. Table cells become nested streams over the same style tables.
class RvfWriter
{
public:
    explicit RvfWriter(const QTextDocument &document) : m_document(document) {}

    QByteArray write();

private:
    QByteArray writeDocument();
    RvfVersion version() const;
    QByteArray documentRecords() const;
    QByteArray writeFrame(QTextFrame::iterator begin, QTextFrame::iterator end);
    void writeBlock(const QTextBlock &block, QByteArray &out);
    void writeListMarker(const QTextBlock &block, int paraNo, QByteArray &out);
    void writeText(const QString &text, const QTextCharFormat &format, int &paraNo, int &options, QByteArray &out);
    struct Run
    {
        int styleNo = 0;
        QString tag;
        QString hint;
    };
    void writeRun(const QString &text, const Run &run, int paraNo, int options, QByteArray &out);
    void writeObject(const QTextImageFormat &format, int paraNo, int options, QByteArray &out);
    void writePicture(const QTextImageFormat &format, int paraNo, int options, QByteArray &out);
    void writeTable(QTextTable *table, QByteArray &out);
    void writeCheckpoint(const QTextCharFormat &format, QByteArray &out);
    QByteArray specialString(const QString &text);
    QByteArray tagToken(const QString &tag);
    int textStyle(const QTextCharFormat &format);
    int paraStyle(const QTextBlockFormat &format);
    int listStyle(int qtStyle);

    const QTextDocument &m_document;
    RvfStyleSheet m_styles;
    QHash<int, int> m_listStyleOfQtStyle;
    int m_blockParaNo = 0;
    bool m_utf8 = false;
    bool m_lossy = false;
};

} // namespace Lesloper
