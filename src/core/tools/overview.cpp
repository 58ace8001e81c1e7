/*
 * Builds a text overview of a guide. OverviewWriter walks the guide's items with GuideWalk,
 * skipping the root, and for each item appends its caption and, as the options say, its comment,
 * kind line, on-top RVF file and a linked guide written right after it. All text goes through one
 * cursor at the document's end, in character formats taken from the editor window's style sheet.
 * LinkedGuides keeps each guide file to one pass and gathers load failures, which writeOverview
 * tells the notifier after the walk.
 */
#include "tools/overview.h"

#include "document/notifier.h"
#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "richtext/pictureresources.h"
#include "richtext/richtext.h"
#include "richtext/rvf/rvfformats.h"
#include "richtext/rvf/rvfstylesheet.h"
#include "tools/guidewalk.h"
#include "tools/linkedguides.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

namespace Lesloper {

namespace {

// Indexes into m_styles, which holds the style sheet's text styles in their order.
enum OverviewStyle { plainStyle = 0, onTopStyle = 1, captionStyle = 2 };

// Each field that is not empty, followed by a blank where the overview has always put one.
QString filesWithBlanks(std::initializer_list<std::pair<const QString *, bool>> fields)
{
    // For example, the fields {"a", blank}, {"", blank}, {"c", no blank} give "a c"; an empty
    // field adds neither its name nor its blank.
    QString line;
    for (const auto &[field, blank] : fields) {
        if (!field->isEmpty())
            line += *field + (blank ? QStringLiteral(" ") : QString());
    }
    return line;
}

// The on-top field of an item and the text written before its resolved path; stored stays null for
// kinds without one.
struct OnTopFile
{
    const QString *stored = nullptr;
    QString prefix;
};

OnTopFile onTopFileOf(const tstarter &item)
{
    switch (item.kind) {
    case kindStatistics:
        return {&item.statOnTopFile, QStringLiteral("RVF file ")};
    case kindGraphing:
        return {&item.graphOnTopFile, QStringLiteral("RVF file")};
    case kindMindMap:
        return {&item.mindMapOnTopFile, QStringLiteral("RVF file  ")};
    case kindLessons:
        return {&item.lessonsOnTopFile, QStringLiteral("RVF file ")};
    case kindMap:
        return {&item.mapOnTopFile, QStringLiteral("RVF file ")};
    default:
        return {};
    }
}

class OverviewWriter
{
public:
    // m_started is true when the document already holds text, so the first paragraph then opens a
    // new block instead of filling the existing one.
    OverviewWriter(const OverviewOptions &options, QTextDocument &document, Notifier &notifier,
                   const GuideLoadOptions &loadOptions)
        : m_options(options), m_cursor(&document), m_linked(notifier, loadOptions), m_started(!document.isEmpty())
    {
        const RvfStyleSheet sheet = editorWindowStyleSheet();
        for (const RvfTextStyle &style : sheet.text)
            m_styles.push_back(charFormatFromStyle(style));
    }

    void writeGuide(const tstartplanning &guide)
    {
        // The starting guide is entered first, so a linked guide that points back to it is not
        // written a second time.
        m_linked.enter(guide.filePath);
        GuideWalk(Roots::Skipped, [this](const tstarter &item, const tstartplanning &owner) {
            return writeItem(item, owner);
        }).run(guide);
    }

    const QStringList &loadErrors() const { return m_linked.loadErrors(); }

private:
    WalkStep writeItem(const tstarter &item, const tstartplanning &guide);
    void writeOnTopFile(const tstarter &item, const tstartplanning &guide);
    void addParagraph(const QString &text, OverviewStyle style);
    void appendRichText(const QByteArray &block);
    void startBlock();

    const OverviewOptions &m_options;
    QTextCursor m_cursor;
    LinkedGuides m_linked;
    std::vector<QTextCharFormat> m_styles;
    bool m_started;
};

// A linked guide's items follow the item, before its children.
WalkStep OverviewWriter::writeItem(const tstarter &item, const tstartplanning &guide)
{
    addParagraph(item.caption, captionStyle);
    if (m_options.comments && item.comment)
        appendRichText(*item.comment);
    if (const QString kindLine = overviewKindLine(item); m_options.kindLines && !kindLine.isEmpty())
        addParagraph(kindLine, plainStyle);
    if (m_options.onTopTexts)
        writeOnTopFile(item, guide);
    // Returning {} goes on into the children. A guide item naming no guide has its children
    // skipped, while one whose file is missing, or whose linked guides are not asked for, still
    // has its children written.
    if (item.kind != kindGuide)
        return {};
    if (item.linkedGuide.isEmpty())
        return {false, nullptr};
    const QString path = resolveStoredName(item.linkedGuide, guide.folder);
    if (!m_options.linkedGuides || path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    // As the file is called: on this host letter case tells files apart.
    addParagraph(expandFileName(item.linkedGuide, guide.folder), plainStyle);
    // The file name is written even when loading then fails or the guide was entered before;
    // enterLinked returns null in those cases and only the children follow.
    return {true, m_linked.enterLinked(item, guide)};
}

void OverviewWriter::writeOnTopFile(const tstarter &item, const tstartplanning &guide)
{
    const OnTopFile onTop = onTopFileOf(item);
    // Null for kinds without an on-top field; empty when the item names no file.
    if (!onTop.stored || onTop.stored->isEmpty())
        return;
    const QString path = resolveStoredName(*onTop.stored, guide.folder);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    addParagraph(onTop.prefix + path, onTopStyle);
    QFile file(path);
    // The path line is already written, so an unreadable file leaves just its name.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray block = file.readAll();
    // Only RVF was ever appended; another file is named without its content.
    if (detectRichTextFormat(block) == RichTextFormat::Rvf)
        appendRichText(block);
}

void OverviewWriter::startBlock()
{
    m_cursor.movePosition(QTextCursor::End);
    // The document's first block is there from the start; an empty first caption must keep it.
    if (m_started)
        m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    m_started = true;
}

void OverviewWriter::addParagraph(const QString &text, OverviewStyle style)
{
    startBlock();
    m_cursor.setBlockFormat(QTextBlockFormat());
    m_cursor.setCharFormat(m_styles[style]);
    m_cursor.insertText(text, m_styles[style]);
}

void OverviewWriter::appendRichText(const QByteArray &block)
{
    QTextDocument text;
    readRichText(block, text);
    // Rich text that reads as empty adds no block at all, so no blank paragraph appears.
    if (text.isEmpty())
        return;
    startBlock();
    insertDocument(m_cursor, text);
}

} // namespace

// For example, a mind-map item captioned "Plan" with mindMapFile "m.mm" and no on-top file gives
// "Plan MINDMAP m.mm ". An extra-program line joins program and file with no blank.
QString overviewKindLine(const tstarter &item)
{
    const QString &c = item.caption;
    switch (item.kind) {
    case kindStatistics:
        return c + QStringLiteral(" TELLIX ") +
               filesWithBlanks({{&item.statDataFile, true},
                                {&item.statOnTopFile, true},
                                {&item.statLessonFile, true},
                                {&item.statIniFile, false}});
    case kindGraphing:
        return c + QStringLiteral(" GC ") +
               filesWithBlanks({{&item.graphDataFile, true},
                                {&item.graphOnTopFile, true},
                                {&item.graphLessonFile, true},
                                {&item.graphIniFile, false}});
    case kindAssociation:
        return c + QStringLiteral(" Associaties(starten via file) ") + item.associationFile;
    case kindMedia:
        return c + QStringLiteral(" Pictures and sound ") + item.mediaFile;
    case kindExtraProgram:
        return c + QStringLiteral(" Extra programma ") + item.extraProgram + item.extraProgramFile;
    case kindMindMap:
        return c + QStringLiteral(" MINDMAP ") +
               filesWithBlanks({{&item.mindMapFile, true}, {&item.mindMapOnTopFile, true}});
    case kindLessons:
        return c + QStringLiteral(" QUESTIONS ") +
               filesWithBlanks({{&item.lessonsFile, true}, {&item.lessonsOnTopFile, true}});
    case kindMap:
        return c + QStringLiteral(" MAP ") + filesWithBlanks({{&item.mapFile, true}, {&item.mapOnTopFile, true}});
    default:
        return {};
    }
}

bool writeOverview(const tstartplanning &guide, const OverviewOptions &options, QTextDocument &document,
                   Notifier &notifier, const GuideLoadOptions &loadOptions)
{
    OverviewWriter writer(options, document, notifier, loadOptions);
    writer.writeGuide(guide);
    // Load errors are told only after the whole walk. The result is false when any linked guide
    // could not be read.
    for (const QString &error : writer.loadErrors())
        notifier.notify(Notifier::Kind::Error, error);
    return writer.loadErrors().isEmpty();
}

} // namespace Lesloper
