#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace Lesloper {

// One finding: the facts as they were found (for collecting from many computers) and the line a person
// reads: "OK", or a problem that says what to do.
struct ReadinessLine
{
    bool ok = true;
    QString text;
    QJsonObject facts;
};

enum class ReadinessTopic { Programs, Documents, Program, Fonts, Guides };

struct ReadinessSection
{
    ReadinessTopic topic;
    QList<ReadinessLine> lines;
};

// Whether this computer is ready for the given guides: one section a topic, in the order of ReadinessTopic.
struct ReadinessReport
{
    QString computer; // the computer's name, for collecting reports from many
    QList<ReadinessSection> sections;

    qsizetype problemCount() const;
    bool isReady() const { return problemCount() == 0; }
};

// The section's title, as the report shows it.
QString topicTitle(ReadinessTopic topic);
// Its name in the JSON form.
QString topicKey(ReadinessTopic topic);

// The report as people read it: per section its title, then a line each, "OK" or "PROBLEEM" in front.
QString readinessText(const ReadinessReport &report);
// The same facts for machines: {"computer", "ready", "problems", "sections": [{"topic", "title", "lines": [{"ok",
// "text", "facts"}]}]}, UTF-8, indented.
QByteArray readinessJson(const ReadinessReport &report);

} // namespace Lesloper
