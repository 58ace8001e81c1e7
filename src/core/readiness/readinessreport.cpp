/*
 * Turns a finished readiness report into plain text for people and indented JSON for machines.
 * Both forms look up a section's title and JSON key in one table indexed by the topic's value.
 * Both end with the problem count, which is recounted from the lines on each call.
 */
#include "readiness/readinessreport.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Lesloper {

namespace {

struct Topic
{
    ReadinessTopic topic;
    const char *key;
    const char *title;
};

// Indexed by int(topic), so the rows must stay in the order of ReadinessTopic; a topic added to
// the enum needs its row at the same place.
constexpr Topic topics[] = {
    {ReadinessTopic::Programs, "programs", "Hulpprogramma's"},
    {ReadinessTopic::Documents, "documents", "Documenten openen"},
    {ReadinessTopic::Program, "program", "Lesloper op deze computer"},
    {ReadinessTopic::Fonts, "fonts", "Lettertypen"},
    {ReadinessTopic::Guides, "guides", "Bestanden van de leslopers"},
};

const Topic &topicOf(ReadinessTopic topic)
{
    return topics[int(topic)];
}

} // namespace

qsizetype ReadinessReport::problemCount() const
{
    qsizetype count = 0;
    // Every line whose ok is false counts once; a report with no sections or no lines has 0
    // problems and so is ready.
    for (const ReadinessSection &section : sections) {
        for (const ReadinessLine &line : section.lines)
            count += line.ok ? 0 : 1;
    }
    return count;
}

QString topicTitle(ReadinessTopic topic)
{
    return QString::fromUtf8(topicOf(topic).title);
}

QString topicKey(ReadinessTopic topic)
{
    return QLatin1String(topicOf(topic).key);
}

QString readinessText(const ReadinessReport &report)
{
    QString text;
    for (const ReadinessSection &section : report.sections) {
        text += QStringLiteral("== %1 ==\n").arg(topicTitle(section.topic));
        // Both prefixes are ten characters long, so each line's text begins in the same column.
        for (const ReadinessLine &line : section.lines)
            text +=
                (line.ok ? QStringLiteral("OK        ") : QStringLiteral("PROBLEEM  ")) + line.text + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    const qsizetype problems = report.problemCount();
    // For example, two failing lines end the text with "Problemen gevonden: 2."; zero failing
    // lines give the ready sentence instead.
    text += problems == 0 ? QStringLiteral("Deze computer is klaar voor de les.\n")
                          : QStringLiteral("Problemen gevonden: %1.\n").arg(problems);
    return text;
}

QByteArray readinessJson(const ReadinessReport &report)
{
    QJsonArray sections;
    for (const ReadinessSection &section : report.sections) {
        QJsonArray lines;
        for (const ReadinessLine &line : section.lines)
            lines.append(QJsonObject{{QStringLiteral("ok"), line.ok},
                                     {QStringLiteral("text"), line.text},
                                     {QStringLiteral("facts"), line.facts}});
        sections.append(QJsonObject{{QStringLiteral("topic"), topicKey(section.topic)},
                                    {QStringLiteral("title"), topicTitle(section.topic)},
                                    {QStringLiteral("lines"), lines}});
    }
    const QJsonObject root{{QStringLiteral("computer"), report.computer},
                           {QStringLiteral("ready"), report.isReady()},
                           {QStringLiteral("problems"), report.problemCount()},
                           {QStringLiteral("sections"), sections}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace Lesloper
