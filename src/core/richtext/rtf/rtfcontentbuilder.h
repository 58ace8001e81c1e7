#pragma once

#include "richtext/documentbuilder.h"
#include "richtext/rtf/rtftablebuilder.h"

#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <QTextList>

class QTextDocument;
class QTextImageFormat;

namespace Lesloper {

class RtfListTable;
struct RtfParaState;

// Places what an RTF reader reads into the document. Text in one character format gathers into a run; a
// paragraph starts with the properties in force when its first run or picture arrives, joins the list or
// table cell those properties name, and takes the properties in force at its \par. The paragraph state is
// passed in at each step because it belongs to the group being read at that moment.
class RtfContentBuilder
{
public:
    RtfContentBuilder(QTextDocument &document, const RtfListTable &lists, RtfTableBuilder &table);

    void addText(const QString &text, const QTextCharFormat &format, RtfParaState &para);
    // Puts the gathered run into the document.
    void flush(RtfParaState &para);
    void addObject(const QTextImageFormat &format, RtfParaState &para);
    // endFormat styles the paragraph when it holds no text.
    void endParagraph(RtfParaState &para, const QTextCharFormat &endFormat);
    // Ends the paragraph being read, if any.
    void endOpenParagraph(RtfParaState &para, const QTextCharFormat &endFormat);
    // The next paragraph starts on a new page; an open one ends first.
    void breakPage(RtfParaState &para, const QTextCharFormat &endFormat);
    void endCell(RtfParaState &para);
    void endRow(RtfParaState &para);
    // Closes a table still open at the end of the block.
    void finish();

    // True when a table outgrew its limits; reading stops there.
    bool isDamaged() const { return m_damaged; }

private:
    DocumentBuilder &builder();
    void ensureParagraph(RtfParaState &para);
    void applyList(const RtfParaState &para);
    void enterCell();
    void leaveTable();

    const RtfListTable &m_lists;
    RtfTableBuilder &m_table;
    DocumentBuilder m_main;
    QString m_text;
    QTextCharFormat m_textFormat;
    bool m_paragraphOpen = false;
    QPointer<QTextList> m_list; // Qt deletes a list that loses its last paragraph
    qint64 m_listKey = 0;
    bool m_damaged = false;
};

} // namespace Lesloper
