#include "tools/textadjustment.h"

#include "document/atomicsave.h"
#include "document/storedcolour.h"
#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "richtext/richtext.h"
#include "tools/linkedguides.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace Lesloper {

namespace {

void applyFontName(QTextDocument &document, const QString &fontName)
{
    if (fontName.isEmpty())
        return;
    QTextCharFormat font;
    font.setFontFamilies({fontName});
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(font);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextCharFormat blockFormat = block.charFormat();
        blockFormat.setFontFamilies({fontName});
        cursor.setBlockCharFormat(blockFormat);
    }
}

class TextAdjustment
{
public:
    TextAdjustment(const AdjustSettings &settings, Notifier &notifier, const GuideLoadOptions &loadOptions)
        : m_settings(settings), m_notifier(notifier), m_linked(notifier, loadOptions)
    {
    }

    void adjustGuide(tstartplanning &guide)
    {
        m_linked.enter(guide.filePath);
        for (const auto &item : guide.root->children)
            adjustItem(*item, guide);
    }

    AdjustResult result() const { return {m_failed}; }

private:
    void adjustItem(tstarter &item, const tstartplanning &guide);
    void adjustComment(tstarter &item);
    void adjustOnTopFile(const QString &stored, const tstartplanning &guide);
    void adjustLinkedGuide(const tstarter &item, const tstartplanning &guide);

    const AdjustSettings &m_settings;
    Notifier &m_notifier;
    LinkedGuides m_linked;
    QStringList m_failed;
};

void TextAdjustment::adjustItem(tstarter &item, const tstartplanning &guide)
{
    if (m_settings.doComments && item.comment)
        adjustComment(item);
    if (m_settings.doOnTopFiles && item.kind == kindStatistics)
        adjustOnTopFile(item.statOnTopFile, guide);
    if (m_settings.doOnTopFiles && item.kind == kindGraphing)
        adjustOnTopFile(item.graphOnTopFile, guide);
    if (item.kind == kindGuide) {
        if (item.linkedGuide.isEmpty())
            return;
        if (m_settings.doLinkedGuides)
            adjustLinkedGuide(item, guide);
    }
    for (const auto &child : item.children)
        adjustItem(*child, guide);
}

void TextAdjustment::adjustComment(tstarter &item)
{
    // A comment that cannot be read completely keeps its bytes: storing what was read would lose the rest.
    if (const auto adjusted = adjustedRichText(*item.comment, item.commentIsRtf, m_settings)) {
        item.comment = *adjusted;
        item.commentIsRtf = false;
    }
}

void TextAdjustment::adjustOnTopFile(const QString &stored, const tstartplanning &guide)
{
    if (stored.isEmpty())
        return;
    const QString path = resolveStoredName(stored, guide.folder);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_failed << path;
        return;
    }
    const QByteArray block = file.readAll();
    file.close();
    const auto adjusted = adjustedRichText(block, false, m_settings);
    QString error;
    if (!adjusted || !writeFileAtomically(path, *adjusted, &error))
        m_failed << path;
}

void TextAdjustment::adjustLinkedGuide(const tstarter &item, const tstartplanning &guide)
{
    const qsizetype errorsBefore = m_linked.loadErrors().size();
    const auto linked = m_linked.enterLinked(item, guide);
    if (m_linked.loadErrors().size() > errorsBefore)
        m_failed << resolveStoredName(item.linkedGuide, guide.folder);
    if (!linked)
        return;
    adjustGuide(*linked);
    QString error;
    if (!saveGuide(*linked, m_notifier, &error))
        m_failed << linked->filePath;
}

} // namespace

std::optional<QByteArray> adjustedRichText(const QByteArray &block, bool isRtf, const AdjustSettings &settings)
{
    QTextDocument document;
    if (!(isRtf ? readRtf(block, document) : readRvf(block, document)))
        return std::nullopt;
    applyFontName(document, settings.fontName);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setBackground(colourFromStored(settings.backColour, ColourOwner::Document));
    document.rootFrame()->setFrameFormat(root);
    return writeRvf(document);
}

QString AdjustResult::message() const
{
    if (failedFiles.isEmpty())
        return {};
    return QStringLiteral("Deze bestanden konden niet worden aangepast en zijn ongewijzigd gebleven:\n") +
           failedFiles.join(QLatin1Char('\n'));
}

AdjustResult adjustGuideTexts(tstartplanning &guide, const AdjustSettings &settings, Notifier &notifier,
                              const GuideLoadOptions &loadOptions)
{
    TextAdjustment adjustment(settings, notifier, loadOptions);
    adjustment.adjustGuide(guide);
    return adjustment.result();
}

} // namespace Lesloper
