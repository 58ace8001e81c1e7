/*
 * Builds the readiness report by running two groups of checks at once. A worker QThread fills the
 * four computer sections from the inventory taken of the guides. Meanwhile the calling thread
 * checks each guide's files for the Guides section. The calling thread touches report.sections
 * again only after wait(), and it appends the Guides section last, so the sections follow the
 * order of ReadinessTopic.
 */
#include "readiness/readiness.h"

#include "document/notifier.h"
#include "document/tstartplanning.h"
#include "platform/computerprobe.h"
#include "readiness/guideinventory.h"
#include "readiness/readinesschecks.h"
#include "tools/filecheck.h"

#include <QSysInfo>
#include <QThread>

#include <memory>

namespace Lesloper {

namespace {

// Linked guides that cannot be read become problems of the report; the loader's warnings go on as they came.
class GuideProblems final : public Notifier
{
public:
    explicit GuideProblems(Notifier &next) : m_next(next) {}

    // Error reports are held back to become report lines; every other kind passes straight on to
    // the wrapped notifier.
    void notify(Kind kind, const QString &text) override
    {
        if (kind == Kind::Error)
            m_errors << text;
        else
            m_next.notify(kind, text);
    }

    const QStringList &errors() const { return m_errors; }

private:
    Notifier &m_next;
    QStringList m_errors;
};

ReadinessLine problem(const QString &text, const QJsonObject &facts)
{
    return {false, text, facts};
}

QList<ReadinessLine> guideLines(const ReadinessInput &input, Notifier &notifier)
{
    QList<ReadinessLine> lines;
    for (const QString &message : input.unreadableGuides)
        lines += problem(message, {{QStringLiteral("readable"), false}});
    GuideProblems problems(notifier);
    const QList<std::optional<FileCheckResult>> results =
        checkFiles(input.guides, input.settings, problems, input.loadOptions);
    // results runs parallel to input.guides, one entry per guide; an empty entry gets an OK line,
    // since its message says the guide was already checked as a linked guide.
    for (qsizetype i = 0; i < results.size(); ++i) {
        const tstartplanning &guide = *input.guides[i];
        const QJsonObject facts{{QStringLiteral("guide"), guide.filePath}};
        if (!results[i])
            lines += ReadinessLine{true, QStringLiteral("%1: al nagekeken als gekoppelde lesloper").arg(guide.fileName),
                                   facts};
        else if (!results[i]->errorsFound())
            lines += ReadinessLine{true, QStringLiteral("%1: alle bestanden zijn er").arg(guide.fileName), facts};
        else {
            // A guide with, say, three missing files gives this summary line with the count 3,
            // plus one problem line per file below it, so problemCount counts four problems.
            lines += problem(QStringLiteral("%1: %2 ontbrekende bestanden of programma's (hieronder). Zet ze op hun "
                                            "plek, of pas de items of de Plek Basissoftware aan.")
                                 .arg(guide.fileName)
                                 .arg(results[i]->lines.size()),
                             facts);
            for (const QString &line : results[i]->lines)
                lines += problem(line, {{QStringLiteral("guide"), guide.filePath}, {QStringLiteral("check"), line}});
        }
    }
    // Loader errors come last, after every guide's own lines, each marked unreadable like the
    // given guides that failed at the start.
    for (const QString &error : problems.errors())
        lines += problem(error, {{QStringLiteral("readable"), false}});
    return lines;
}

} // namespace

ReadinessReport checkReadiness(const ReadinessInput &input, ComputerProbe &probe, Notifier &notifier)
{
    // An unreadable given guide also counts, so the computer checks do not fall back to asking
    // after every program, document type and font.
    const bool anyGuide = !input.guides.isEmpty() || !input.unreadableGuides.isEmpty();
    const GuideInventory inventory = takeInventory(input.guides, input.loadOptions);
    ReadinessReport report;
    report.computer = QSysInfo::machineHostName();
    // The computer's tools answer while the files are checked: each mostly waits, on processes or the disk.
    // A QThread, because the tools run as QProcesses, which need a thread of Qt's own.
    std::unique_ptr<QThread> computer(QThread::create([&] {
        report.sections = {
            {ReadinessTopic::Programs, programLines(input.settings, inventory, anyGuide, probe.wine())},
            {ReadinessTopic::Documents, documentLines(inventory, anyGuide, probe)},
            {ReadinessTopic::Program, ownSetupLines(input.settings, input.settingsFile, probe)},
            {ReadinessTopic::Fonts, fontLines(inventory, anyGuide, probe)},
        };
    }));
    computer->start();
    ReadinessSection guides{ReadinessTopic::Guides, guideLines(input, notifier)};
    if (!anyGuide)
        guides.lines += ReadinessLine{true, QStringLiteral("Geen lesloper gegeven."), {}};
    computer->wait();
    report.sections += guides;
    return report;
}

} // namespace Lesloper
