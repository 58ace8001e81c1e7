/*
 * Parses a guide file of any version from bytes. readGuide checks the version, reads the expiry
 * date when one is stored, then the item tree. GuideFieldReader then reads the remaining fields in
 * file order. Each step reads a field only when the version stores it and otherwise fills in a
 * fixed default. Any stream error becomes the single "damaged" message, so a partly read guide is
 * never returned; files from a later version and expired guides yield a default guide instead.
 */
#include "document/guidereader.h"

#include "document/datetimevalue.h"
#include "document/guidefile.h"
#include "document/guideversions.h"
#include "document/itemrecord.h"
#include "document/notifier.h"
#include "document/streamreader.h"

#include <QFileInfo>

#include <algorithm>

namespace Lesloper {

namespace {

// Fonts that older files lack get this face at the given point size.
FontRecord oldFont(int points, qint32 style = 0)
{
    return FontRecord::fromPoints(QStringLiteral("MS Sans Serif"), points, style);
}

// Reads the fields that follow the item tree, each only from the version that stores it.
class GuideFieldReader
{
public:
    GuideFieldReader(StreamReader &in, qint32 version, const GuideLoadOptions &options)
        : m_in(in), m_version(version), m_options(options)
    {
    }

    // The order is the file's own: each step continues where the previous one stopped. The panel
    // sizes must also come before the header layout, whose positions replace the ones
    // setOldestPanelSizes sets.
    void read(tstartplanning &guide)
    {
        readTexts(guide);
        readFonts(guide);
        readColoursAndLegacyText(guide);
        readPanelSizes(guide);
        readPictures(guide);
        readHeaderLayout(guide);
        readClockAndSettings(guide);
    }

private:
    bool has(qint32 since) const { return m_version >= since; }
    // When the field is absent, nothing is read and absent is returned, so the stream stays at the
    // next field.
    qint32 intSince(qint32 since, qint32 absent) { return has(since) ? m_in.readInt32() : absent; }
    bool boolSince(qint32 since, bool absent) { return has(since) ? m_in.readBool() : absent; }
    std::optional<QByteArray> jpegSince(qint32 since)
    {
        if (!has(since))
            return std::nullopt;
        // Versions 5 and 6 store JPEGs without a count: one takes the rest of the file, and what would
        // follow it is absent.
        const bool counted = has(GuideVersion::countedJpegs);
        if (!counted && m_in.atEnd())
            return std::nullopt;
        return m_in.readOptionalJpeg(counted);
    }

    void readTexts(tstartplanning &guide);
    void readFonts(tstartplanning &guide);
    void readColoursAndLegacyText(tstartplanning &guide);
    void readPanelSizes(tstartplanning &guide);
    void readPictures(tstartplanning &guide);
    void readHeaderLayout(tstartplanning &guide);
    void readClockAndSettings(tstartplanning &guide);

    StreamReader &m_in;
    qint32 m_version;
    const GuideLoadOptions &m_options;
};

void GuideFieldReader::readTexts(tstartplanning &guide)
{
    // Files older than withoutDiscardedStrings begin with three texts, which are read and dropped
    // to reach line1Text.
    if (!has(GuideVersion::withoutDiscardedStrings)) {
        for (int i = 0; i < 3; ++i)
            m_in.readText();
    }
    // Fields follow the file's order, not the screen's: listSubtitle lies between line2Text and
    // line3Text.
    guide.line1Text = m_in.readText();
    guide.line2Text = m_in.readText();
    guide.listSubtitle = m_in.readText();
    guide.line3Text = m_in.readText();
    guide.listTitle = m_in.readText();
    guide.leftPictureBmp = m_in.readOptionalBitmap();
    guide.backgroundBmp = m_in.readOptionalBitmap();
    guide.extraProgramCaption = m_in.readText();
    guide.extraProgramPath = m_in.readText();
}

void GuideFieldReader::readFonts(tstartplanning &guide)
{
    const bool hasHeaderFonts = has(GuideVersion::headerFontsAndColours);
    guide.line1Font = hasHeaderFonts ? m_in.readFont() : oldFont(12);
    guide.line2Font = hasHeaderFonts ? m_in.readFont() : oldFont(10);
    guide.line3Font = hasHeaderFonts ? m_in.readFont() : oldFont(10);
    const bool hasListFonts = has(GuideVersion::listFonts);
    guide.listSubtitleFont = hasListFonts ? m_in.readFont() : oldFont(12, FontRecord::Bold);
    guide.listTitleFont = hasListFonts ? m_in.readFont() : oldFont(12, FontRecord::Italic);
    guide.itemListFont = hasListFonts ? m_in.readFont() : FontRecord::fromPoints(QStringLiteral("Arial"), 12);
    // Files with header fonts but no list fonts use a 12-point italic for the comment title. Every
    // other file without the field copies the list title font, which is itself 12-point italic
    // when absent.
    if (has(GuideVersion::commentTitleFont))
        guide.commentTitleFont = m_in.readFont();
    else if (hasHeaderFonts && !hasListFonts)
        guide.commentTitleFont = oldFont(12, FontRecord::Italic);
    else
        guide.commentTitleFont = guide.listTitleFont;
}

void GuideFieldReader::readColoursAndLegacyText(tstartplanning &guide)
{
    guide.listColour = intSince(GuideVersion::headerFontsAndColours, 0xFFFF00);
    guide.headerColour = intSince(GuideVersion::headerFontsAndColours, 0xC0EF05);
    // From legacyTextFormatFlag on, the RTF flag is stored. Before that, a file counts as RTF when
    // it carries legacy text but predates commentFormatFlag.
    const bool wasRtf = has(GuideVersion::legacyText) && !has(GuideVersion::commentFormatFlag);
    guide.legacyTextIsRtf = boolSince(GuideVersion::legacyTextFormatFlag, wasRtf);
    guide.legacyText = has(GuideVersion::legacyText) ? m_in.loadBlock() : tRVF();
    guide.titleBackColour = intSince(GuideVersion::panelSizes, 0);
}

// Files before version 7 store no panel sizes: they get a new guide's, apart from three that differ. The
// header-line positions set here are replaced when the header layout is read.
void setOldestPanelSizes(tstartplanning &guide)
{
    // setStandardPositions runs first, so the three fields set after it override it.
    setStandardPositions(guide);
    guide.listPanelWidth = 320;
    guide.logbookOn = false;
    guide.bottomBandHeight = 40;
}

void GuideFieldReader::readPanelSizes(tstartplanning &guide)
{
    if (!has(GuideVersion::panelSizes))
        return setOldestPanelSizes(guide);
    guide.listPanelWidth = m_in.readInt32();
    // Any stored width below 10, including zero or a negative value, becomes 220.
    if (guide.listPanelWidth < 10)
        guide.listPanelWidth = 220;
    guide.logbookOn = m_in.readBool();
    guide.commentPanelHeight = m_in.readInt32();
    guide.belowCommentHeight = m_in.readInt32();
    // Zero becomes 20, and files from before headerPositions get 51 whatever was stored.
    if (guide.belowCommentHeight == 0)
        guide.belowCommentHeight = 20;
    if (!has(GuideVersion::headerPositions))
        guide.belowCommentHeight = 51;
    guide.legacyWidth1 = m_in.readInt32();
    guide.leftBandWidth = m_in.readInt32();
    // This slot's meaning depends on the version, so it is held until storedCommentColumn is
    // checked.
    const qint32 columnOrOlderWidth = m_in.readInt32();
    guide.gapColumnWidth = m_in.readInt32();
    guide.commentTopHeight = m_in.readInt32();
    guide.bottomBandHeight = m_in.readInt32();
    guide.topBandHeight = m_in.readInt32();
    if (has(GuideVersion::storedCommentColumn)) {
        guide.commentColumnWidth = columnOrOlderWidth;
    } else {
        // Older files kept another width here; the comment column takes what the other panels leave of
        // the 1040 pixels the student view was designed for.
        const qint64 left = 1040LL - guide.leftBandWidth - guide.gapColumnWidth - guide.legacyWidth1 -
                            columnOrOlderWidth - guide.listPanelWidth;
        guide.commentColumnWidth = static_cast<qint32>(std::clamp<qint64>(left, 310, INT32_MAX));
    }
    guide.commentColumnWidth = std::max(guide.commentColumnWidth, 50);
}

void GuideFieldReader::readPictures(tstartplanning &guide)
{
    guide.studyAdviceFile =
        has(GuideVersion::studyAdviceFile) ? m_in.readText() : QStringLiteral("Studieadviezen_wiskunde.htm");
    // Only the left and background JPEGs go through jpegSince; the middle and right JPEGs are
    // always read as counted.
    guide.leftPictureJpeg = jpegSince(GuideVersion::jpegPictures);
    guide.backgroundJpeg = jpegSince(GuideVersion::jpegPictures);
    if (has(GuideVersion::middlePicture)) {
        guide.middlePictureBmp = m_in.readOptionalBitmap();
        guide.middlePictureJpeg = m_in.readOptionalJpeg(true);
    }
    if (has(GuideVersion::rightPicture)) {
        guide.rightPictureBmp = m_in.readOptionalBitmap();
        guide.rightPictureJpeg = m_in.readOptionalJpeg(true);
    }
}

void GuideFieldReader::readHeaderLayout(tstartplanning &guide)
{
    // Absent header positions get defaults, replacing what setOldestPanelSizes set for the oldest
    // files.
    guide.line1Left = intSince(GuideVersion::headerPositions, 201);
    guide.line2Left = intSince(GuideVersion::headerPositions, 201);
    guide.line3Left = intSince(GuideVersion::headerPositions, 201);
    guide.line1Top = intSince(GuideVersion::headerPositions, 11);
    guide.line2Top = intSince(GuideVersion::headerPositions, 41);
    guide.line3Top = intSince(GuideVersion::headerPositions, 74);
    guide.centerHeaderLines = boolSince(GuideVersion::centerHeaderLines, false);
    guide.legacyInt = intSince(GuideVersion::legacyInt, 2);
}

void GuideFieldReader::readClockAndSettings(tstartplanning &guide)
{
    guide.showClock = boolSince(GuideVersion::clock, true);
    guide.hourHandColour = intSince(GuideVersion::clock, 255);
    guide.minuteHandColour = intSince(GuideVersion::clock, 0x800000);
    guide.secondHandColour = intSince(GuideVersion::clock, 0);
    // The value is read only to move past it; iconIndex is 0 for every file.
    intSince(GuideVersion::iconIndex, 0); // the stored icon number is not used
    guide.iconIndex = 0;
    guide.updateAddress = has(GuideVersion::updateAddress) ? m_in.readText() : QString(defaultUpdateAddress);
    guide.storeRelative = boolSince(GuideVersion::storeRelative, m_options.defaultStoreRelative);
    // One stored flag per right, in array order; when absent, every right is granted.
    for (bool &right : guide.rights)
        right = boolSince(GuideVersion::rights, true);
}

double loadMoment(const GuideLoadOptions &options)
{
    // A non-negative now fixes the moment of loading; the default of -1 uses the clock.
    return options.now >= 0 ? options.now : toDateTimeValue(QDateTime::currentDateTime());
}

std::unique_ptr<tstartplanning> expiredGuide(const GuideLoadOptions &options)
{
    auto guide = newGuide(100, 50, options.defaultStoreRelative);
    // The expired guide keeps only this English notice as its first header line; the other header
    // lines and list titles are emptied.
    guide->line1Text = QStringLiteral("This student guide is out of date");
    guide->line2Text.clear();
    guide->line3Text.clear();
    guide->listSubtitle.clear();
    guide->listTitle.clear();
    return guide;
}

GuideLoadResult damaged(const QString &fileName)
{
    return {nullptr, damagedFileMessage(fileName)};
}

} // namespace

QString damagedFileMessage(const QString &fileName)
{
    return QStringLiteral("Het bestand \"%1\" is beschadigd en kan niet worden geladen.").arg(fileName);
}

GuideLoadResult readGuide(const QByteArray &data, const QString &fileName, Notifier &notifier,
                          const GuideLoadOptions &options)
{
    StreamReader in(data);
    const qint32 storedVersion = in.readInt32();
    // A version that cannot be read, or that exceeds highestPossible, is treated as damage rather
    // than as a newer file.
    if (in.hasError() || storedVersion > GuideVersion::highestPossible)
        return damaged(fileName);
    // A version between current and highestPossible gives a warning and a default guide with
    // newerVersion set, and no error text.
    if (storedVersion > GuideVersion::current) {
        notifier.notify(Notifier::Kind::Warning,
                        QStringLiteral("Dit bestand is aangemaakt met latere versie van de Lesloper\r"
                                       "Kan bestand niet laden."));
        return {newGuide(100, 50, options.defaultStoreRelative), QString(), true};
    }
    const qint32 version = std::max(storedVersion, GuideVersion::first);
    auto guide = std::make_unique<tstartplanning>();
    if (version >= GuideVersion::validUntil) {
        guide->validUntil = in.readDateTime();
        if (in.hasError())
            return damaged(fileName);
        // Expiry is checked before the items are read. An expired guide loads as the out-of-date
        // guide, with no error and no file name.
        if (guide->validUntil < loadMoment(options))
            return {expiredGuide(options), QString()};
    }
    // The fields after the tree are read only when the tree was read.
    guide->root = readItem(in, version, notifier);
    if (!guide->root)
        return damaged(fileName);
    GuideFieldReader(in, version, options).read(*guide);
    if (in.hasError())
        return damaged(fileName);
    // Files before itemLayout get their item layout from the panel widths just read, which is why
    // this step follows the field reader.
    if (version < GuideVersion::itemLayout)
        setItemLayout(*guide->root, guide->gapColumnWidth, guide->commentColumnWidth, guide->commentTopHeight);
    guide->fileName = fileName;
    // filePath is absolute even when fileName is relative, and folder is derived from it.
    guide->filePath = QFileInfo(fileName).absoluteFilePath();
    guide->folder = guideFolder(guide->filePath);
    return {std::move(guide), QString()};
}

} // namespace Lesloper
