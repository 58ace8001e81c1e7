#pragma once

#include <QSet>
#include <QString>

namespace Lesloper {

// A name for a file or folder of an export that every platform and every web server accepts: small ASCII
// letters, digits, "-" and "_", with the extension kept (also made safe). Accents lose their marks, other
// characters become "-", reserved Windows device names get a "-" after them; never empty, at most 60
// characters before the extension.
QString safeExportName(const QString &name, const QString &fallback);

// Hands out safe names that differ from every name handed out before, ignoring letter case (a folder made on
// Linux may be copied to a case-insensitive disk): "naam.html", "naam-2.html", ...
class UniqueNames
{
public:
    QString take(const QString &wanted, const QString &fallback);
    void reserve(const QString &name) { m_taken.insert(name.toLower()); }

private:
    QSet<QString> m_taken;
};

// A relative path of an export as a link: each segment percent-encoded, "/" between them.
QString linkTo(const QString &relativePath);

} // namespace Lesloper
