/*
 * Implements the richtext subcommand. It reads IN, reports on stderr when the read was incomplete,
 * and writes what was read to OUT.
 */
#include "toolcommand.h"

#include "documentoutput.h"
#include "richtext/richtext.h"

#include <QFile>
#include <QTextDocument>

namespace Lesloper {

namespace {

// Converts a rich-text file by the extension of the output; the input format follows from its content.
int richText(const QStringList &arguments)
{
    if (arguments.size() != 2)
        return usageError("richtext");
    const QString &input = arguments[0];
    const QString &output = arguments[1];
    // An unknown output extension exits 2 before the input is read.
    if (!documentInFormatOf(QTextDocument(), output)) {
        printError(unknownOutputFormatMessage(output));
        return 2;
    }
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("Kan %1 niet lezen: %2\n").arg(input, file.errorString()));
        return 1;
    }
    const QByteArray block = file.readAll();
    QTextDocument document;
    // Starts as Damaged, so the nesting message is printed only when readRichText leaves
    // NestingCut here.
    ReadShortfall shortfall = ReadShortfall::Damaged;
    const bool complete = readRichText(block, document, shortfall);
    if (!complete && shortfall == ReadShortfall::NestingCut)
        printError(QStringLiteral("%1: %2\n").arg(input, describeShortfall(shortfall)));
    else if (!complete)
        printError(QStringLiteral("%1 is niet helemaal als RVF of RTF te lezen; wat gelezen kon worden, staat in %2.\n")
                       .arg(input, output));
    // Whatever was read is written even when the read was incomplete. The exit status is then 1,
    // as it is for a failed write.
    if (!writeOutput(output, *documentInFormatOf(document, output)))
        return 1;
    return complete ? 0 : 1;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(richtext, "richtext", "IN OUT   (OUT ends in .rvf, .rtf, .html or .txt)", Lesloper::richText);
