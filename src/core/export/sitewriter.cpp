/*
 * Writes a guide and every guide it links as one web site, with each item becoming a page in one
 * shared page list kept in the walk's order. Each guide gets its own folder, set of taken file
 * names and navigation tree. SiteWriter::write registers the root guide and lets a guide walk call
 * visit for each item, which names the page and may open a linked guide's site. The walk hands
 * each linked guide to writeGuide, and the root guide is written last. The maps from item to page
 * and from item to link are shared across guides and cleared for a guide once its pages are
 * written.
 */
#include "export/sitewriter.h"

#include "document/notifier.h"
#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "export/exportfiles.h"
#include "export/exportnames.h"
#include "export/guidestyle.h"
#include "export/itemmaterial.h"
#include "export/pagehtml.h"
#include "export/richtexthtml.h"
#include "tools/guidewalk.h"
#include "tools/linkedguides.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <unordered_map>

// The style sheet and the script live in this static library; naming the resource keeps the linker from
// dropping it.
static void initExportResource()
{
    Q_INIT_RESOURCE(exportweb);
}

namespace Lesloper {

namespace {

const QString styleSheetPath = QStringLiteral("stijl/lesloper.css");
const QString scriptPath = QStringLiteral("stijl/scorm.js");

// Reads a file of the built-in export resource; a missing or unreadable resource gives an empty
// array.
QByteArray resourceBytes(const QString &name)
{
    // Registering before each read means no caller has to have done it first.
    initExportResource();
    QFile file(QStringLiteral(":/export/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One guide of the export, with its pages in tree order.
struct GuideSite
{
    QString folder;       // in the export, "" or ending in "/"
    QString pathPrefix;   // from the folder to the export's root
    int linkingPage = -1; // the page whose item links this guide
    // The guide's items in walk order, where items[i] belongs with pages[i]; the first item's page
    // is index.html.
    std::vector<const tstarter *> items;
    std::vector<int> pages; // indexes into the export's pages
    // File names taken in the folder so far; index.html and gids.css are reserved up front.
    UniqueNames names;
};

// What a kind-6 item's page says about its guide: a link to its pages, or why there is none.
struct LinkTarget
{
    // Path from the export's root to the linked guide's index page; when it is empty, note says
    // why. Both are empty for an item that names no guide.
    QString path;
    QString note;
};

// Holds the state of one export run; an object serves a single write, because write moves its page
// list and report out.
class SiteWriter
{
public:
    SiteWriter(const QString &folder, const SiteOptions &options, Notifier &notifier,
               const GuideLoadOptions &loadOptions)
        : m_files(folder), m_options(options), m_linked(notifier, loadOptions)
    {
    }

    WrittenSite write(const tstartplanning &guide);

private:
    GuideSite &startSite(const tstartplanning &guide, const QString &folder, int linkingPage);
    WalkStep visit(const tstarter &item, const tstartplanning &guide);
    WalkStep linkGuide(const tstarter &item, const tstartplanning &guide, int page);
    void writeGuide(const tstartplanning &guide);
    void writePage(const tstartplanning &guide, const GuideSite &site, const QString &header,
                   const NavigationTree &tree, int index, const QStringList &shared);
    PageParts pageFrame(const tstartplanning &guide, const GuideSite &site, const QString &header);
    QString linkedGuideHtml(const tstarter &item, const GuideSite &site);
    QString endHtml(const GuideSite &site);

    ExportFiles m_files;
    const SiteOptions &m_options;
    LinkedGuides m_linked;
    std::vector<ExportedPage> m_pages;
    // Sites of the guides whose pages are not yet written, keyed by the guide object; an entry
    // lives from startSite until writeGuide erases it.
    std::unordered_map<const tstartplanning *, GuideSite> m_sites;
    QHash<QString, QString> m_guideIndex; // canonical guide file -> its index page in the export
    // Global page index of each item of the guides not yet written, used to find a child's parent
    // page.
    QHash<const tstarter *, int> m_pageOf;
    QHash<const tstarter *, LinkTarget> m_links;
    // Folder names under leslopers/, unique across the whole export.
    UniqueNames m_guideFolders;
    QStringList m_leftOut;
};

// The root guide's own file is registered as index.html before the walk, so an item linking back
// to it reuses the root pages instead of exporting the guide a second time.
WrittenSite SiteWriter::write(const tstartplanning &guide)
{
    m_linked.enter(guide.filePath);
    m_guideIndex.insert(QFileInfo(guide.filePath).canonicalFilePath(), QStringLiteral("index.html"));
    // The root site has no folder and no linking page, so its pathPrefix is empty and its pages
    // get no back link.
    startSite(guide, QString(), -1);
    GuideWalk walk(
        Roots::Skipped, [this](const tstarter &item, const tstartplanning &owner) { return visit(item, owner); },
        [this](tstartplanning &linked) { writeGuide(linked); });
    walk.run(guide);
    // The root guide is written after the walk, so the link targets of its guide items are all
    // known by then.
    writeGuide(guide);
    m_files.write(styleSheetPath, resourceBytes(QStringLiteral("lesloper.css")));
    if (!m_options.scormVersion.isEmpty())
        m_files.write(scriptPath, resourceBytes(QStringLiteral("scorm.js")));
    m_leftOut << m_linked.loadErrors();
    return {std::move(m_pages), m_files.written(), std::move(m_leftOut), m_files.error()};
}

// Creates or resets the guide's site. pathPrefix climbs one level per slash of folder:
// "leslopers/gids/" gives "../../" and "" gives "". The reserved names keep an item caption from
// taking the index page's or the guide style sheet's file name.
GuideSite &SiteWriter::startSite(const tstartplanning &guide, const QString &folder, int linkingPage)
{
    GuideSite &site = m_sites[&guide];
    site.folder = folder;
    site.pathPrefix = QStringLiteral("../").repeated(folder.count(u'/'));
    site.linkingPage = linkingPage;
    site.names.reserve(QStringLiteral("index.html"));
    site.names.reserve(QStringLiteral("gids.css"));
    return site;
}

WalkStep SiteWriter::visit(const tstarter &item, const tstartplanning &guide)
{
    GuideSite &site = m_sites.at(&guide);
    // The first item of a guide becomes its index page; later ones get a unique name from their
    // caption, with "item" passed as the fallback.
    const QString name = site.items.empty()
                             ? QStringLiteral("index.html")
                             : site.names.take(item.caption + QStringLiteral(".html"), QStringLiteral("item"));
    const int page = int(m_pages.size());
    // Top items hang under the page that links this guide (-1 for the root guide), which nests a
    // linked guide into the combined tree. Deeper items look up their parent's page, or get -1
    // when it has none.
    const int parent = item.parent == guide.root.get() ? site.linkingPage : m_pageOf.value(item.parent, -1);
    m_pages.push_back({item.caption, site.folder + name, parent, {}});
    m_pageOf.insert(&item, page);
    site.items.push_back(&item);
    site.pages.push_back(page);
    // Only a guide item that names a guide can make the walk go into another guide.
    if (item.kind == kindGuide && !item.linkedGuide.isEmpty())
        return linkGuide(item, guide, page);
    return {};
}

// Decides what the item's page shows about its linked guide. The returned step carries the loaded
// guide only when that guide is new to this export; every other outcome sets a note or reuses a
// path and returns an empty step.
WalkStep SiteWriter::linkGuide(const tstarter &item, const tstartplanning &guide, int page)
{
    LinkTarget &target = m_links[&item];
    target = {};
    if (!m_options.linkedGuides) {
        target.note = QStringLiteral("Deze lesloper is niet meegenomen in deze export.");
        return {};
    }
    const QString path = resolveStoredName(item.linkedGuide, guide.folder);
    // The canonical path is the key that exports a guide only once, however its stored name is
    // written; it is empty for a missing file, which the next check catches.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_leftOut
            << QStringLiteral("%1  %2: de lesloper %3 ontbreekt").arg(guide.fileName, item.caption, item.linkedGuide);
        target.note = QStringLiteral("De lesloper %1 ontbreekt.").arg(item.linkedGuide);
        return {};
    }
    // A guide already in the export, the root included, is linked rather than entered again, which
    // also ends cycles of guides linking each other.
    if (const auto known = m_guideIndex.constFind(canonical); known != m_guideIndex.cend()) {
        target.path = *known;
        return {};
    }
    std::unique_ptr<tstartplanning> linked = m_linked.enterLinked(item, guide);
    if (!linked) {
        target.note = QStringLiteral("De lesloper %1 kon niet gelezen worden.").arg(item.linkedGuide);
        return {};
    }
    // Two linked guides with the same base name get different folders.
    const QString folder = QStringLiteral("leslopers/") +
                           m_guideFolders.take(QFileInfo(linked->fileName).completeBaseName(), QStringLiteral("gids")) +
                           u'/';
    target.path = folder + QStringLiteral("index.html");
    // Registered before the walk enters the guide, so links inside it back to itself resolve to
    // this path.
    m_guideIndex.insert(canonical, target.path);
    // The linked guide's top items hang under this item's page.
    startSite(*linked, folder, page);
    return {true, std::move(linked)};
}

// Writes the guide's style sheet, then one page per item with a navigation tree local to the
// guide, and finally drops the guide's entries from the shared maps.
void SiteWriter::writeGuide(const tstartplanning &guide)
{
    const GuideSite &site = m_sites.at(&guide);
    const GuideFrame frame = guideFrame(guide, m_files, site.pathPrefix);
    m_files.write(site.folder + QStringLiteral("gids.css"), frame.styleSheet.toUtf8());
    QStringList shared = frame.files;
    shared << styleSheetPath << site.folder + QStringLiteral("gids.css");
    if (!m_options.scormVersion.isEmpty())
        shared << scriptPath;
    // A linked guide's pages lie between its linking guide's in the export's order.
    QHash<int, int> local;
    std::vector<NavEntry> nav;
    // site.pages is therefore not a contiguous range, so each global index is mapped to its
    // position in the guide. A parent is mapped before its children, and the top items' parent,
    // the linking page, maps to -1.
    for (std::size_t i = 0; i < site.items.size(); ++i) {
        const ExportedPage &page = m_pages[site.pages[i]];
        local.insert(site.pages[i], int(i));
        // Navigation paths are relative to the guide's folder: "leslopers/gids/b.html" becomes
        // "b.html".
        nav.push_back({page.title, page.path.mid(site.folder.size()), local.value(page.parent, -1)});
    }
    const NavigationTree tree(std::move(nav));
    for (std::size_t i = 0; i < site.items.size(); ++i)
        writePage(guide, site, frame.header, tree, int(i), shared);
    // The guide's items go with it; their addresses may come back for another guide's.
    for (const tstarter *item : site.items) {
        m_pageOf.remove(item);
        m_links.remove(item);
    }
    // A guide without items got no page from visit, so its index page is written here, and the
    // link pointing at it still finds a page.
    if (site.items.empty()) {
        PageParts empty = pageFrame(guide, site, frame.header);
        empty.title = empty.heading = exportTitle(guide);
        empty.content = QStringLiteral("<p>Deze lesloper heeft geen items.</p>\n");
        m_files.write(site.folder + QStringLiteral("index.html"), pageHtml(empty).toUtf8());
    }
    // The site entry goes last, because site is a reference into it.
    m_sites.erase(&guide);
}

// Builds one item's page: the optional comment, the item's material, then the guide link or back
// link by kind, framed with the guide header, the navigation and previous/next links.
void SiteWriter::writePage(const tstartplanning &guide, const GuideSite &site, const QString &header,
                           const NavigationTree &tree, int index, const QStringList &shared)
{
    const tstarter &item = *site.items[index];
    ExportedPage &page = m_pages[site.pages[index]];
    // context.used collects every export file the page refers to, the comment's pictures included,
    // and becomes the page's file list.
    MaterialContext context{guide, m_files, site.pathPrefix, shared, {}};
    QString content;
    if (m_options.comments && item.comment)
        content += QStringLiteral("<div class=\"opmerking\">\n%1</div>\n")
                       .arg(richTextHtml(*item.comment, m_files, site.pathPrefix, context.used));
    content += itemMaterial(item, context);
    if (item.kind == kindGuide)
        content += linkedGuideHtml(item, site);
    else if (item.kind == kindEnd)
        content += endHtml(site);
    PageParts parts = pageFrame(guide, site, header);
    parts.title = page.title + QStringLiteral(" - ") + exportTitle(guide);
    parts.heading = page.title;
    // The back link from pageFrame stays first and the guide's tree follows it.
    parts.navigation += tree.html(index);
    parts.content = content;
    // Previous and next stay within this guide: its first page has no previous and its last no
    // next, even in a linked guide.
    if (index > 0)
        std::tie(parts.previous, parts.previousTitle) =
            std::pair(tree.entry(index - 1).fileName, tree.entry(index - 1).caption);
    if (index + 1 < tree.size())
        std::tie(parts.next, parts.nextTitle) =
            std::pair(tree.entry(index + 1).fileName, tree.entry(index + 1).caption);
    m_files.write(page.path, pageHtml(parts).toUtf8());
    m_leftOut << context.leftOut;
    page.files = context.used;
}

// What every page of the guide has: the header, the list's titles and the way back to the linking guide.
PageParts SiteWriter::pageFrame(const tstartplanning &guide, const GuideSite &site, const QString &header)
{
    PageParts parts;
    parts.pathPrefix = site.pathPrefix;
    parts.scormVersion = m_options.scormVersion;
    parts.header = header;
    parts.listTitle = guide.listTitle;
    parts.listSubtitle = guide.listSubtitle;
    // Empty for the root guide.
    parts.navigation = endHtml(site);
    return parts;
}

QString SiteWriter::linkedGuideHtml(const tstarter &item, const GuideSite &site)
{
    // A copy; items linkGuide never saw get a default one.
    const LinkTarget target = m_links.value(&item);
    if (target.path.isEmpty() && target.note.isEmpty())
        return {}; // an item that names no guide
    // A note is shown instead of a link. The path is relative to the export's root, so pathPrefix
    // is put before it to leave this guide's folder first.
    if (target.path.isEmpty())
        return QStringLiteral("<p class=\"ontbreekt\">%1</p>\n").arg(target.note.toHtmlEscaped());
    return QStringLiteral("<p class=\"lesloper\"><a href=\"%1\">Naar de lesloper %2</a></p>\n")
        .arg((site.pathPrefix + linkTo(target.path)).toHtmlEscaped(), item.caption.toHtmlEscaped());
}

// A linked guide leads back to the page that links it, as its "Einde" item does in the program.
QString endHtml(const GuideSite &site, const std::vector<ExportedPage> &pages)
{
    // The root guide links nothing back.
    if (site.linkingPage < 0)
        return {};
    const ExportedPage &back = pages[site.linkingPage];
    // back.path is relative to the export's root, so from a page in "leslopers/a/" the link starts
    // with "../../".
    return QStringLiteral("<p class=\"terug\"><a href=\"%1\">Terug naar %2</a></p>\n")
        .arg((site.pathPrefix + linkTo(back.path)).toHtmlEscaped(), back.title.toHtmlEscaped());
}

QString SiteWriter::endHtml(const GuideSite &site)
{
    return Lesloper::endHtml(site, m_pages);
}

} // namespace

QString exportTitle(const tstartplanning &guide)
{
    return guide.line1Text.isEmpty() ? guide.fileName : guide.line1Text;
}

// A writer is made per call, so no state carries over from one export to the next.
WrittenSite writeSite(const tstartplanning &guide, const QString &folder, const SiteOptions &options,
                      Notifier &notifier, const GuideLoadOptions &loadOptions)
{
    return SiteWriter(folder, options, notifier, loadOptions).write(guide);
}

} // namespace Lesloper
