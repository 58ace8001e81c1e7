#include "recovery/notefile.h"

#include "document/atomicsave.h"

#include <QFile>

namespace Lesloper {

namespace {

// A note is a few lines; anything larger is not one of ours.
constexpr qint64 largestNote = 64 * 1024;

// A value is one line: a backslash and a line break (which a file name may hold) are written as escapes.
QString escaped(const QString &value)
{
    QString text = value;
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QString unescaped(const QString &text)
{
    QString value;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size())
            value += text[++i] == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : text[i];
        else
            value += text[i];
    }
    return value;
}

} // namespace

NoteFields readNote(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestNote)
        return {};
    NoteFields fields;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            fields.insert(line.left(equals), unescaped(line.mid(equals + 1)));
    }
    return fields;
}

bool writeNote(const QString &path, const NoteFields &fields, QString *error)
{
    QString text;
    for (auto field = fields.begin(); field != fields.end(); ++field)
        text += field.key() + QLatin1Char('=') + escaped(field.value()) + QLatin1Char('\n');
    return writeFileAtomically(path, text.toUtf8(), error);
}

} // namespace Lesloper
