/*
 * Builds the imsmanifest.xml of a package from a written site, with namespaces, schema names and
 * the SCORM type attribute picked by the export format. The manifest has one organization whose
 * items follow the pages' parent links, one resource per page and one shared resource.
 * packageManifest makes a ManifestWriter on the output buffer and calls write once. write emits
 * the metadata, then writeOrganization, then writeResources, all through one QXmlStreamWriter, so
 * the element order in the file is the call order. Page i always gets item ITEM-(i+1) and resource
 * RES-(i+1), which is what ties each item to its resource.
 */
#include "export/manifest.h"

#include "export/sitewriter.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Lesloper {

namespace {

// The names that differ between formats; any format other than the two SCORM ones gets the plain
// IMS content names and an empty adlNamespace, so writeScormType writes nothing for it.
struct FormatNames
{
    QString contentNamespace;
    QString adlNamespace; // empty for a plain content package
    QString schema;
    QString schemaVersion;
    QString schemaLocation;
    QString scormTypeAttribute;
};

FormatNames namesOf(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Scorm12:
        return {QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2"),
                QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2"),
                QStringLiteral("ADL SCORM"),
                QStringLiteral("1.2"),
                QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd "
                               "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd "
                               "http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd"),
                QStringLiteral("scormtype")};
    case ExportFormat::Scorm2004:
        return {QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1"),
                QStringLiteral("http://www.adlnet.org/xsd/adlcp_v1p3"),
                QStringLiteral("ADL SCORM"),
                QStringLiteral("2004 3rd Edition"),
                QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1 imscp_v1p1.xsd "
                               "http://www.adlnet.org/xsd/adlcp_v1p3 adlcp_v1p3.xsd"),
                QStringLiteral("scormType")};
    default:
        return {QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1"),
                QString(),
                QStringLiteral("IMS Content"),
                QStringLiteral("1.1.4"),
                QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1 imscp_v1p1.xsd"),
                QString()};
    }
}

// Fixed identifiers; the numbered page identifiers from itemId and resourceId cannot collide with
// them.
const QString sharedResource = QStringLiteral("RES-GEDEELD");
const QString organizationId = QStringLiteral("ORG-1");

// Numbered from one: page 0 becomes "ITEM-1".
QString itemId(int page)
{
    return QStringLiteral("ITEM-%1").arg(page + 1);
}

QString resourceId(int page)
{
    return QStringLiteral("RES-%1").arg(page + 1);
}

class ManifestWriter
{
public:
    // The writer's stream writes into out, which must outlive it; packageManifest keeps both in
    // one expression.
    ManifestWriter(const WrittenSite &site, ExportFormat format, QByteArray &out)
        : m_site(site), m_names(namesOf(format)), m_xml(&out)
    {
        m_xml.setAutoFormatting(true);
    }

    void write(const QString &title);

private:
    void writeOrganization(const QString &title);
    void writeItem(int page, bool cluster);
    void writeResources();
    void writeScormType(const char *type);

    const WrittenSite &m_site;
    FormatNames m_names;
    QXmlStreamWriter m_xml;
};

void ManifestWriter::write(const QString &title)
{
    // The identifier is the SHA-1 hex of the title followed by every file path of the site in its
    // order, so the same title and files give the same identifier on each export, and any change
    // gives another.
    QByteArray seed = title.toUtf8();
    for (const QString &file : m_site.files)
        seed += file.toUtf8();
    m_xml.writeStartDocument();
    // The default namespace is declared before the root element, so the children written without a
    // namespace still belong to the content namespace in the XML.
    m_xml.writeDefaultNamespace(m_names.contentNamespace);
    if (!m_names.adlNamespace.isEmpty())
        m_xml.writeNamespace(m_names.adlNamespace, QStringLiteral("adlcp"));
    m_xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    m_xml.writeStartElement(m_names.contentNamespace, QStringLiteral("manifest"));
    m_xml.writeAttribute(QStringLiteral("identifier"),
                         QStringLiteral("LESLOPER-") +
                             QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex()));
    m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    // The schemaLocation value is a list of namespace and schema-file pairs, written in the XML
    // Schema instance namespace declared above.
    m_xml.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("schemaLocation"),
                         m_names.schemaLocation);
    m_xml.writeStartElement(QStringLiteral("metadata"));
    m_xml.writeTextElement(QStringLiteral("schema"), m_names.schema);
    // manifestProblems compares this text with its own expected version for the format, so the two
    // tables must agree.
    m_xml.writeTextElement(QStringLiteral("schemaversion"), m_names.schemaVersion);
    m_xml.writeEndElement();
    writeOrganization(title);
    writeResources();
    m_xml.writeEndElement();
    m_xml.writeEndDocument();
}

// The pages come in tree order, so an item's descendants follow it directly: the open items form a stack.
void ManifestWriter::writeOrganization(const QString &title)
{
    const std::vector<ExportedPage> &pages = m_site.pages;
    // A page is a cluster when any page names it as parent; every parent must be a valid page
    // index.
    std::vector<bool> hasChildren(pages.size(), false);
    for (const ExportedPage &page : pages) {
        if (page.parent >= 0)
            hasChildren[page.parent] = true;
    }
    m_xml.writeStartElement(QStringLiteral("organizations"));
    m_xml.writeAttribute(QStringLiteral("default"), organizationId);
    m_xml.writeStartElement(QStringLiteral("organization"));
    m_xml.writeAttribute(QStringLiteral("identifier"), organizationId);
    m_xml.writeTextElement(QStringLiteral("title"), title);
    std::vector<int> open;
    for (int page = 0; page < int(pages.size()); ++page) {
        // Before each page, every open cluster that is not its parent is closed. For example, with
        // A(-1), B(0), C(1), D(0): A and B open, C is a leaf, D pops B, and the final loop closes
        // A. A top-level page closes all open clusters.
        for (; !open.empty() && open.back() != pages[page].parent; open.pop_back())
            m_xml.writeEndElement();
        writeItem(page, hasChildren[page]);
        if (hasChildren[page])
            open.push_back(page);
    }
    for (; !open.empty(); open.pop_back())
        m_xml.writeEndElement();
    // These close organization, then organizations.
    m_xml.writeEndElement();
    m_xml.writeEndElement();
}

// A cluster holds its own page as its first leaf and stays open for the items below it.
void ManifestWriter::writeItem(int page, bool cluster)
{
    // For a cluster, the outer item carries the title and stays open, and the inner ITEM-n-PAGINA
    // item gets the identifierref because it is the current start element. The final
    // writeEndElement closes only the inner item, leaving the outer one to writeOrganization's
    // stack. A leaf is a single item closed here.
    const QString title = m_site.pages[page].title;
    m_xml.writeStartElement(QStringLiteral("item"));
    m_xml.writeAttribute(QStringLiteral("identifier"), itemId(page));
    if (cluster) {
        m_xml.writeTextElement(QStringLiteral("title"), title);
        m_xml.writeStartElement(QStringLiteral("item"));
        m_xml.writeAttribute(QStringLiteral("identifier"), itemId(page) + QStringLiteral("-PAGINA"));
    }
    m_xml.writeAttribute(QStringLiteral("identifierref"), resourceId(page));
    m_xml.writeTextElement(QStringLiteral("title"), title);
    m_xml.writeEndElement();
}

void ManifestWriter::writeScormType(const char *type)
{
    // Only SCORM formats get the attribute, and its spelling differs between them ("scormtype" or
    // "scormType").
    if (!m_names.adlNamespace.isEmpty())
        m_xml.writeAttribute(m_names.adlNamespace, m_names.scormTypeAttribute, QLatin1String(type));
}

void ManifestWriter::writeResources()
{
    // users counts, for each file, how many pages use it; removeDuplicates makes a page count once
    // however often it lists a file.
    QHash<QString, int> users;
    QSet<QString> pagePaths;
    for (const ExportedPage &page : m_site.pages) {
        pagePaths.insert(page.path);
        QStringList files = page.files;
        files.removeDuplicates();
        for (const QString &file : files)
            ++users[file];
    }
    m_xml.writeStartElement(QStringLiteral("resources"));
    for (int i = 0; i < int(m_site.pages.size()); ++i) {
        const ExportedPage &page = m_site.pages[i];
        m_xml.writeStartElement(QStringLiteral("resource"));
        m_xml.writeAttribute(QStringLiteral("identifier"), resourceId(i));
        m_xml.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
        writeScormType("sco");
        m_xml.writeAttribute(QStringLiteral("href"), page.path);
        m_xml.writeEmptyElement(QStringLiteral("file"));
        m_xml.writeAttribute(QStringLiteral("href"), page.path);
        QStringList files = page.files;
        files.removeDuplicates();
        for (const QString &file : files) {
            // A file goes into a page's own resource only when exactly that page uses it and it is
            // not itself a page; a picture used by two pages has a count of 2 and goes to the
            // shared resource.
            if (users.value(file) == 1 && !pagePaths.contains(file)) {
                m_xml.writeEmptyElement(QStringLiteral("file"));
                m_xml.writeAttribute(QStringLiteral("href"), file);
            }
        }
        // Every page resource depends on the shared one, even when it lists no files of its own.
        m_xml.writeEmptyElement(QStringLiteral("dependency"));
        m_xml.writeAttribute(QStringLiteral("identifierref"), sharedResource);
        m_xml.writeEndElement();
    }
    m_xml.writeStartElement(QStringLiteral("resource"));
    m_xml.writeAttribute(QStringLiteral("identifier"), sharedResource);
    m_xml.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
    writeScormType("asset");
    // The shared resource lists every site file that is neither a page nor used by exactly one
    // page, which includes files no page lists at all.
    for (const QString &file : m_site.files) {
        if (!pagePaths.contains(file) && users.value(file) != 1) {
            m_xml.writeEmptyElement(QStringLiteral("file"));
            m_xml.writeAttribute(QStringLiteral("href"), file);
        }
    }
    m_xml.writeEndElement();
    m_xml.writeEndElement();
}

} // namespace

QByteArray packageManifest(const WrittenSite &site, ExportFormat format, const QString &title)
{
    QByteArray out;
    ManifestWriter(site, format, out).write(title);
    return out;
}

} // namespace Lesloper
