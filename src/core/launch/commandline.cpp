/*
 * Builds the start of a guide item: the program to run, its argument list and a command line text,
 * which StartBuilder fills side by side from the same pieces. Association and media items open
 * their file directly, and an extra program gets one file piece. Companion programs get their
 * kind's file pieces, map options and the placement and repeat-launch suffixes. FirstLaunchFlags
 * changes on each build of a flagged kind, so the number of calls matters.
 */
#include "launch/commandline.h"

#include "document/tstarter.h"
#include "launch/companionprograms.h"

#include <QStringList>

namespace Lesloper {

// Returns the flag's value before this call and sets it: the first statistics start gives false
// and each later one true.
bool FirstLaunchFlags::recordLaunch(qint32 kind)
{
    bool *flag = nullptr;
    switch (kind) {
    case kindStatistics:
        flag = &statLaunched;
        break;
    case kindGraphing:
        flag = &graphLaunched;
        break;
    case kindMindMap:
        flag = &mindMapLaunched;
        break;
    case kindMap:
        flag = &mapLaunched;
        break;
    default:
        return false;
    }
    const bool before = *flag;
    *flag = true;
    return before;
}

namespace {

// Trims every character up to the space (0x20), so tabs, line breaks and other control characters
// go too; an all-blank text gives an empty string.
QString trimmedArg(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= ' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

// Windows programs split their command line themselves: inside double quotes a quote is written \" and the
// backslashes right before it are doubled.
QString windowsQuoted(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    qsizetype backslashes = 0;
    // Backslashes are counted and held back until the next character shows whether they come
    // before a quote.
    for (const QChar c : text) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        // For example, a\"b gives "a\\\"b": one backslash before a quote becomes 2·1+1 = 3, the
        // last one escaping the quote, while backslashes before any other character stay as they
        // are.
        quoted += QString(c == QLatin1Char('"') ? backslashes * 2 + 1 : backslashes, QLatin1Char('\\'));
        backslashes = 0;
        quoted += c;
    }
    return quoted + QString(backslashes * 2, QLatin1Char('\\')) + QLatin1Char('"');
}

} // namespace

QString quoteArg(const QString &text)
{
    const QString trimmed = trimmedArg(text);
    if (trimmed.contains(QLatin1Char('"')))
        return windowsQuoted(trimmed);
    // A text with a space but no quote is wrapped as it is; one with neither, or an empty one, is
    // returned bare.
    return trimmed.contains(QLatin1Char(' ')) ? QLatin1Char('"') + trimmed + QLatin1Char('"') : trimmed;
}

namespace {

// Builds the command line and the argument list side by side, so that the line reads as it always has
// and the program receives exactly the pieces it was built from.
class StartBuilder
{
public:
    // The program is trimmed for running and quoted for the command line; it is not among the
    // arguments.
    explicit StartBuilder(const QString &program) : m_start{trimmedArg(program), {}, quoteArg(program)} {}

    // A piece separated by one space; an empty one leaves two spaces in a row and no argument.
    void piece(const QString &text)
    {
        // The argument list gets the trimmed text unquoted, while the line gets the quoted form.
        m_start.commandLine += QLatin1Char(' ') + quoteArg(text);
        if (const QString argument = trimmedArg(text); !argument.isEmpty())
            m_start.arguments << argument;
    }
    // An option word (" TIJDSCONTROLE", " L23"): always present, never quoted.
    void option(const QString &word)
    {
        m_start.commandLine += QLatin1Char(' ') + word;
        m_start.arguments << word;
    }
    void setConfiguredName(const QString &name) { m_start.configuredName = name; }
    ProgramStart result() const { return m_start; }

private:
    ProgramStart m_start;
};

// A section below the lowest valid value gives an empty piece: statistics accept 0, graphing only
// from 1.
QString sectionPiece(qint32 code, qint32 lowest)
{
    return code >= lowest ? QString::number(code) : QString();
}

// The pieces after the program, empty ones included: they keep their place as two spaces in a row.
QStringList companionPieces(const tstarter &item, const QString &folder)
{
    const auto file = [&folder](const QString &name) { return expandFileName(name, folder); };
    switch (item.kind) {
    case kindStatistics:
        return {sectionPiece(item.statSection, 0), file(item.statDataFile), file(item.statIniFile),
                file(item.statOnTopFile), file(item.statLessonFile)};
    case kindGraphing:
        return {sectionPiece(item.graphSection, 1), file(item.graphDataFile), file(item.graphIniFile),
                file(item.graphOnTopFile), file(item.graphLessonFile)};
    case kindMindMap:
        return {file(item.mindMapFile), file(item.mindMapOnTopFile)};
    case kindLessons:
        return {file(item.lessonsFile), file(item.lessonsOnTopFile)};
    case kindMap:
        // The map program's second piece is always empty, so its line has two spaces there.
        return {file(item.mapFile), QString(), file(item.mapOnTopFile)};
    default:
        return {};
    }
}

void addMapOptions(StartBuilder &start, const tstarter &item)
{
    // -1 means no map number; the start view is always passed, and the level only when it is not
    // 0.
    if (item.mapNumber != -1)
        start.option(QString::number(item.mapNumber));
    start.option(QStringLiteral("P") + QString::number(item.mapStartView));
    if (item.mapLevel != 0)
        start.option(QStringLiteral("LEVEL") + QString::number(item.mapLevel));
}

void addPlacement(StartBuilder &start, const tstarter &item)
{
    const auto add = [&start](const char *letter, qint32 value) {
        start.option(QLatin1String(letter) + QString::number(value));
    };
    // A placement value of -1 is left out: left 10 with the rest -1 adds only " L10".
    if (item.onTopLeft != -1)
        add("L", item.onTopLeft);
    if (item.onTopWidth != -1)
        add("W", item.onTopWidth);
    if (item.onTopTop != -1)
        add("T", item.onTopTop);
    // The map program takes a height of 0 for "not set".
    if (item.kind == kindMap ? item.onTopHeight > 0 : item.onTopHeight != -1)
        add("H", item.onTopHeight);
}

void addCompanionSuffixes(StartBuilder &start, const tstarter &item, FirstLaunchFlags &flags)
{
    // The options always come in this order: TIJDSCONTROLE, then L, W, T and H, then NOSHOW.
    if (flags.recordLaunch(item.kind))
        start.option(QStringLiteral("TIJDSCONTROLE"));
    addPlacement(start, item);
    if (!item.showOnTop)
        start.option(QStringLiteral("NOSHOW"));
}

// A file or address to open becomes the program itself, with no arguments.
ProgramStart fileToOpen(const QString &file)
{
    return {trimmedArg(file), {}, quoteArg(file)};
}

} // namespace

ProgramStart makeCommandLine(const tstarter &item, const InstallationSettings &settings, FirstLaunchFlags &flags,
                             const QString &currentFolder)
{
    switch (item.kind) {
    case kindAssociation:
        return fileToOpen(item.associationFile);
    case kindMedia:
        return fileToOpen(item.mediaFile);
    // An extra program takes one file piece and none of the companion options, and its starts are
    // not recorded in flags.
    case kindExtraProgram: {
        StartBuilder start(item.extraProgram);
        start.piece(expandFileName(item.extraProgramFile, currentFolder));
        return start.result();
    }
    default:
        break;
    }
    const CompanionProgram *program = companionForKind(item.kind);
    // A kind with no companion program gives an empty start.
    if (!program)
        return {};
    // The program's path and configured location are read from the settings through the member
    // pointers its entry holds.
    StartBuilder start(settings.*program->path);
    start.setConfiguredName(settings.*program->location);
    // Empty pieces are passed too, so every piece keeps its place in the line.
    for (const QString &piece : companionPieces(item, currentFolder))
        start.piece(piece);
    // Map options follow the file pieces and come before the placement.
    if (item.kind == kindMap)
        addMapOptions(start, item);
    addCompanionSuffixes(start, item, flags);
    return start.result();
}

} // namespace Lesloper
