#include "tools/textadjustment.h"

#include "document/atomicsave.h"
#include "document/itemwalk.h"
#include "document/notifier.h"
#include "document/storedcolour.h"
#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "richtext/richtext.h"
#include "tools/guidefolder.h"
#include "tools/guidewalk.h"
#include "tools/linkedguides.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <optional>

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

// The items an adjustment visits: every item below the invisible root, each before its children. A guide item
// with no guide named ends the walk below it, as the command always had it.
template <typename Item, typename Visit> void walkAdjustedItems(Item &root, Visit visit)
{
    walkItems(root, [&](Item &item) {
        if (item.parent)
            visit(item);
        return !(item.kind == kindGuide && item.linkedGuide.isEmpty());
    });
}

// Listing walks the same files as an adjustment, writing nothing, so that the window can ask about the files
// outside before anything changes.
enum class Mode { List, Leave, Change };

class TextAdjustment
{
public:
    TextAdjustment(const AdjustSettings &settings, Notifier &notifier, const GuideLoadOptions &loadOptions, Mode mode)
        : m_settings(settings), m_notifier(notifier), m_linked(notifier, loadOptions), m_mode(mode)
    {
    }

    void adjustGuide(tstartplanning &guide)
    {
        adjustComments(guide);
        walkFiles(guide);
    }

    // Each linked guide is saved when the walk leaves it, after the guides it links to in turn.
    void walkFiles(const tstartplanning &guide)
    {
        m_linked.enter(guide.filePath);
        GuideWalk(
            Roots::Skipped,
            [this](const tstarter &item, const tstartplanning &owner) { return adjustFiles(item, owner); },
            [this](tstartplanning &linked) { saveLinkedGuide(linked); })
            .run(guide);
    }

    AdjustResult result() const { return {m_failed, m_outside}; }

private:
    void adjustComments(tstartplanning &guide);
    WalkStep adjustFiles(const tstarter &item, const tstartplanning &guide);
    void adjustOnTopFile(const QString &stored, const tstartplanning &guide);
    std::unique_ptr<tstartplanning> enterLinkedGuide(const tstarter &item, const tstartplanning &guide);
    void saveLinkedGuide(tstartplanning &linked);
    bool mayChange(const QString &realPath, const tstartplanning &guide);

    const AdjustSettings &m_settings;
    Notifier &m_notifier;
    LinkedGuides m_linked;
    Mode m_mode;
    // The folder of the guide whose items are being walked, resolved once per folder.
    QString m_folderName;
    std::optional<GuideFolder> m_folder;
    QStringList m_failed;
    QStringList m_outside;
};

void TextAdjustment::adjustComments(tstartplanning &guide)
{
    if (!m_settings.doComments || m_mode == Mode::List)
        return;
    // A comment that cannot be read completely keeps its bytes: storing what was read would lose the rest.
    walkAdjustedItems(*guide.root, [this](tstarter &item) {
        if (!item.comment)
            return;
        if (const auto adjusted = adjustedRichText(*item.comment, item.commentIsRtf, m_settings)) {
            item.comment = *adjusted;
            item.commentIsRtf = false;
        }
    });
}

WalkStep TextAdjustment::adjustFiles(const tstarter &item, const tstartplanning &guide)
{
    if (m_settings.doOnTopFiles && item.kind == kindStatistics)
        adjustOnTopFile(item.statOnTopFile, guide);
    if (m_settings.doOnTopFiles && item.kind == kindGraphing)
        adjustOnTopFile(item.graphOnTopFile, guide);
    if (item.kind != kindGuide)
        return {};
    if (item.linkedGuide.isEmpty())
        return {false, nullptr};
    return {true, m_settings.doLinkedGuides ? enterLinkedGuide(item, guide) : nullptr};
}

// A file outside the folder of the guide naming it may be changed only when asked for; otherwise it is noted
// once, as left alone (or, when listing, as one to ask about).
bool TextAdjustment::mayChange(const QString &realPath, const tstartplanning &guide)
{
    if (!m_folder || m_folderName != guide.folder) {
        m_folder.emplace(guide.folder);
        m_folderName = guide.folder;
    }
    if (m_folder->holds(realPath) || m_mode == Mode::Change)
        return true;
    if (!m_outside.contains(realPath))
        m_outside << realPath;
    return false;
}

void TextAdjustment::adjustOnTopFile(const QString &stored, const tstartplanning &guide)
{
    if (stored.isEmpty())
        return;
    const QString path = resolveStoredName(stored, guide.folder);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QString real = GuideFolder::realPath(path);
    if (real.isEmpty() || !mayChange(real, guide) || m_mode == Mode::List)
        return;
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly)) {
        m_failed << real;
        return;
    }
    const QByteArray block = file.readAll();
    file.close();
    const auto adjusted = adjustedRichText(block, false, m_settings);
    QString error;
    if (!adjusted || !writeFileAtomically(real, *adjusted, &error))
        m_failed << real;
}

std::unique_ptr<tstartplanning> TextAdjustment::enterLinkedGuide(const tstarter &item, const tstartplanning &guide)
{
    const QString path = resolveStoredName(item.linkedGuide, guide.folder);
    const QString real = GuideFolder::realPath(path);
    // A guide entered before in this command (the one adjusted, linked back to) is not entered again, wherever
    // it lies, so it is nothing to ask about.
    if (!real.isEmpty() && !m_linked.hasEntered(real) && !mayChange(real, guide))
        return nullptr;
    const qsizetype errorsBefore = m_linked.loadErrors().size();
    auto linked = m_linked.enterLinked(item, guide);
    if (m_linked.loadErrors().size() > errorsBefore)
        m_failed << path;
    if (linked)
        adjustComments(*linked);
    return linked;
}

void TextAdjustment::saveLinkedGuide(tstartplanning &linked)
{
    if (m_mode == Mode::List)
        return;
    // Saved where the file really is, so that a link in the folder stays a link.
    linked.filePath = GuideFolder::realPath(linked.filePath);
    QString error;
    if (!saveGuide(linked, m_notifier, &error))
        m_failed << linked.filePath;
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
                              const GuideLoadOptions &loadOptions, OutsideFiles outside)
{
    TextAdjustment adjustment(settings, notifier, loadOptions,
                              outside == OutsideFiles::Change ? Mode::Change : Mode::Leave);
    adjustment.adjustGuide(guide);
    return adjustment.result();
}

QStringList outsideAdjustedFiles(const tstartplanning &guide, const AdjustSettings &settings,
                                 const GuideLoadOptions &loadOptions)
{
    SilentNotifier silent;
    TextAdjustment listing(settings, silent, loadOptions, Mode::List);
    listing.walkFiles(guide);
    return listing.result().leftOutside;
}

} // namespace Lesloper
