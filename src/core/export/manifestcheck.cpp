/*
 * Checks a manifest, and the entry names of its zip, against rules a schema does not cover.
 * readFacts makes one pass over the XML and collects identifiers, references and hrefs whatever
 * their nesting. manifestProblems then tests those facts and returns one message per broken rule,
 * or a single message when the XML does not parse.
 */
#include "export/manifest.h"

#include <QSet>
#include <QXmlStreamReader>

namespace Lesloper {

namespace {

struct ManifestFacts
{
    QString defaultOrganization;
    QSet<QString> organizations;
    QSet<QString> resources;
    QStringList references; // every identifierref
    QStringList paths;      // every href
    QSet<QString> files;    // the file elements' hrefs
    QString schemaVersion;
    QString parseError;
};

// Element names are compared without their namespace. Every href of any element goes into paths,
// but only those of file elements go into files; a file element without an href adds an empty
// string.
ManifestFacts readFacts(const QByteArray &manifest)
{
    ManifestFacts facts;
    QXmlStreamReader xml(manifest);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString href = attributes.value(QLatin1String("href")).toString();
        if (!href.isEmpty())
            facts.paths << href;
        if (attributes.hasAttribute(QLatin1String("identifierref")))
            facts.references << attributes.value(QLatin1String("identifierref")).toString();
        if (name == QLatin1String("organizations"))
            facts.defaultOrganization = attributes.value(QLatin1String("default")).toString();
        else if (name == QLatin1String("organization"))
            facts.organizations.insert(attributes.value(QLatin1String("identifier")).toString());
        else if (name == QLatin1String("resource"))
            facts.resources.insert(attributes.value(QLatin1String("identifier")).toString());
        else if (name == QLatin1String("file"))
            facts.files.insert(href);
        else if (name == QLatin1String("schemaversion"))
            facts.schemaVersion = xml.readElementText();
    }
    // On a parse error manifestProblems reports only the error and ignores what was collected.
    if (xml.hasError())
        facts.parseError = xml.errorString();
    return facts;
}

QString expectedSchemaVersion(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Scorm12:
        return QStringLiteral("1.2");
    case ExportFormat::Scorm2004:
        return QStringLiteral("2004 3rd Edition");
    default:
        return QStringLiteral("1.1.4");
    }
}

bool isPortablePath(const QString &path)
{
    return !path.startsWith(u'/') && !path.contains(u'\\') && !path.contains(u':') &&
           !path.split(u'/').contains(QLatin1String(".."));
}

} // namespace

QStringList manifestProblems(const QByteArray &manifest, const QStringList &entries, ExportFormat format)
{
    const ManifestFacts facts = readFacts(manifest);
    if (!facts.parseError.isEmpty())
        return {QStringLiteral("not well-formed: ") + facts.parseError};
    QStringList problems;
    // An empty default attribute is reported too, with nothing after the colon.
    if (facts.defaultOrganization.isEmpty() || !facts.organizations.contains(facts.defaultOrganization))
        problems << QStringLiteral("default organization missing: ") + facts.defaultOrganization;
    if (facts.schemaVersion != expectedSchemaVersion(format))
        problems << QStringLiteral("schemaversion: ") + facts.schemaVersion;
    for (const QString &reference : facts.references) {
        if (!facts.resources.contains(reference))
            problems << QStringLiteral("identifierref does not resolve: ") + reference;
    }
    for (const QString &path : facts.paths) {
        if (!isPortablePath(path))
            problems << QStringLiteral("path not relative inside the package: ") + path;
    }
    // A listed file must match an entry name exactly, case included.
    const QSet<QString> zipped(entries.cbegin(), entries.cend());
    for (const QString &file : facts.files) {
        if (!zipped.contains(file))
            problems << QStringLiteral("listed but not in the zip: ") + file;
    }
    for (const QString &entry : entries) {
        // The manifest itself and directory entries, whose names end in '/', need not be listed.
        if (entry != QLatin1String("imsmanifest.xml") && !entry.endsWith(u'/') && !facts.files.contains(entry))
            problems << QStringLiteral("in the zip but not listed: ") + entry;
    }
    return problems;
}

} // namespace Lesloper
