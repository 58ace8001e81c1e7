#include "launch/commandline.h"

#include "document/tstarter.h"
#include "launch/companionprograms.h"

#include <QStringList>

namespace Lesloper {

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

QString quoteArg(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= ' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= ' ')
        --end;
    const QString trimmed = text.mid(begin, end - begin);
    return trimmed.contains(QLatin1Char(' ')) ? QLatin1Char('"') + trimmed + QLatin1Char('"') : trimmed;
}

namespace {

QString sectionPiece(qint32 code, qint32 lowest)
{
    return code >= lowest ? QString::number(code) : QString();
}

// The pieces after the program, empty ones included: they keep their place as two spaces in a row.
QStringList companionPieces(const tstarter &item, const QString &folder)
{
    const auto file = [&folder](const QString &name) { return quoteArg(expandFileName(name, folder)); };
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
        return {file(item.mapFile), QString(), file(item.mapOnTopFile)};
    default:
        return {};
    }
}

QString mapOptions(const tstarter &item)
{
    QString options;
    if (item.mapNumber != -1)
        options += QLatin1Char(' ') + QString::number(item.mapNumber);
    options += QStringLiteral(" P") + QString::number(item.mapStartView);
    if (item.mapLevel != 0)
        options += QStringLiteral(" LEVEL") + QString::number(item.mapLevel);
    return options;
}

QString placement(const tstarter &item)
{
    QString parts;
    const auto add = [&parts](const char *letter, qint32 value) {
        parts += QLatin1Char(' ') + QLatin1String(letter) + QString::number(value);
    };
    if (item.onTopLeft != -1)
        add("L", item.onTopLeft);
    if (item.onTopWidth != -1)
        add("W", item.onTopWidth);
    if (item.onTopTop != -1)
        add("T", item.onTopTop);
    // The map program takes a height of 0 for "not set".
    if (item.kind == kindMap ? item.onTopHeight > 0 : item.onTopHeight != -1)
        add("H", item.onTopHeight);
    return parts;
}

QString companionSuffixes(const tstarter &item, FirstLaunchFlags &flags)
{
    QString suffixes;
    if (flags.recordLaunch(item.kind))
        suffixes += QStringLiteral(" TIJDSCONTROLE");
    suffixes += placement(item);
    if (!item.showOnTop)
        suffixes += QStringLiteral(" NOSHOW");
    return suffixes;
}

} // namespace

QString makeCommandLine(const tstarter &item, const InstallationSettings &settings, FirstLaunchFlags &flags,
                        const QString &currentFolder)
{
    switch (item.kind) {
    case kindAssociation:
        return quoteArg(item.associationFile);
    case kindMedia:
        return quoteArg(item.mediaFile);
    case kindExtraProgram:
        return quoteArg(item.extraProgram) + QLatin1Char(' ') +
               quoteArg(expandFileName(item.extraProgramFile, currentFolder));
    default:
        break;
    }
    const CompanionProgram *program = companionForKind(item.kind);
    if (!program)
        return {};
    QStringList pieces{quoteArg(settings.*program->path)};
    pieces += companionPieces(item, currentFolder);
    QString line = pieces.join(QLatin1Char(' '));
    if (item.kind == kindMap)
        line += mapOptions(item);
    return line + companionSuffixes(item, flags);
}

} // namespace Lesloper
