/*
 * Turns arbitrary names into export-safe ones and keeps them unique. safeSegment folds text to
 * lower-case ASCII letters, digits and "_", with one dash for each run of other characters.
 * safeExportName applies it to the stem and the extension separately, and UniqueNames::take
 * numbers the repeats.
 */
#include "export/exportnames.h"

#include <QStringList>
#include <QUrl>

namespace Lesloper {

namespace {

constexpr int maxStemLength = 60;

QString safeSegment(const QString &text)
{
    QString out;
    // Compatibility decomposition splits "é" into "e" plus a combining mark, and the loop then
    // drops the mark.
    const QString plain = text.normalized(QString::NormalizationForm_KD);
    for (const QChar c : plain) {
        if (c.isMark())
            continue;
        const char16_t u = c.toLower().unicode();
        const bool keep = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
        if (keep)
            out += QChar(u);
        else if (!out.endsWith(u'-'))
            out += u'-';
    }
    while (out.startsWith(u'-'))
        out.remove(0, 1);
    while (out.endsWith(u'-'))
        out.chop(1);
    return out;
}

bool isReservedDeviceName(const QString &stem)
{
    static const QSet<QString> devices{QStringLiteral("con"), QStringLiteral("prn"), QStringLiteral("aux"),
                                       QStringLiteral("nul")};
    if (devices.contains(stem))
        return true;
    return stem.size() == 4 && (stem.startsWith(QLatin1String("com")) || stem.startsWith(QLatin1String("lpt"))) &&
           stem.at(3).isDigit();
}

} // namespace

QString safeExportName(const QString &name, const QString &fallback)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only a dot after the first character, with at most five characters behind it, counts:
    // ".htaccess" and "notes.backup2024" keep the whole name as the stem.
    const bool hasExtension = dot > 0 && name.size() - dot <= 6;
    QString stem = safeSegment(hasExtension ? name.left(dot) : name).left(maxStemLength);
    // Cutting the stem to 60 characters can leave a dash from the middle of the name at its end.
    while (stem.endsWith(u'-'))
        stem.chop(1);
    if (stem.isEmpty())
        stem = fallback;
    if (isReservedDeviceName(stem))
        stem += u'-';
    const QString extension = hasExtension ? safeSegment(name.mid(dot + 1)) : QString();
    return extension.isEmpty() ? stem : stem + u'.' + extension;
}

QString UniqueNames::take(const QString &wanted, const QString &fallback)
{
    const QString safe = safeExportName(wanted, fallback);
    const qsizetype dot = safe.lastIndexOf(u'.');
    const QString stem = dot > 0 ? safe.left(dot) : safe;
    const QString extension = dot > 0 ? safe.mid(dot) : QString();
    QString name = safe;
    // The first "naam.html" is kept as it is; the next request gives "naam-2.html", then
    // "naam-3.html", compared in lower case.
    for (int n = 2; m_taken.contains(name.toLower()); ++n)
        name = stem + u'-' + QString::number(n) + extension;
    m_taken.insert(name.toLower());
    return name;
}

QString linkTo(const QString &relativePath)
{
    QStringList segments = relativePath.split(u'/');
    for (QString &segment : segments)
        segment = QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return segments.join(u'/');
}

} // namespace Lesloper
