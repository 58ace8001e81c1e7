/*
 * Writes the HTML of one exported page. pageHtml assembles the head, the header, the navigation
 * list, the heading, the content and the previous and next links from a PageParts. NavigationTree
 * gives the navigation list: it groups children by parent once per guide and renders the list for
 * one current entry per page. Captions, titles and link targets are escaped here; header,
 * navigation and content go in as given.
 */
#include "export/pagehtml.h"

#include "export/exportnames.h"

#include <QSet>

namespace Lesloper {

namespace {

// The attributes are inserted unescaped, so only the fixed strings below are passed.
QString link(const QString &fileName, const QString &text, const QString &attributes = {})
{
    return QStringLiteral("<a href=\"%1\"%2>%3</a>")
        .arg(linkTo(fileName).toHtmlEscaped(), attributes, text.toHtmlEscaped());
}

QString previousNext(const PageParts &page)
{
    // Without either neighbour there is no nav element at all.
    if (page.previous.isEmpty() && page.next.isEmpty())
        return {};
    QString html = QStringLiteral("<nav class=\"vorige-volgende\" aria-label=\"Vorige en volgende\">\n");
    if (!page.previous.isEmpty())
        html += link(page.previous, QStringLiteral("Vorige: ") + page.previousTitle, QStringLiteral(" rel=\"prev\"")) +
                u'\n';
    if (!page.next.isEmpty())
        html += link(page.next, QStringLiteral("Volgende: ") + page.nextTitle, QStringLiteral(" rel=\"next\"")) + u'\n';
    return html + QStringLiteral("</nav>\n");
}

} // namespace

NavigationTree::NavigationTree(std::vector<NavEntry> entries)
    : m_entries(std::move(entries)), m_children(m_entries.size() + 1)
{
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const int parent = m_entries[i].parent;
        m_children[parent < 0 ? m_entries.size() : std::size_t(parent)].push_back(i);
    }
}

QString NavigationTree::html(int current) const
{
    QSet<int> open;
    // open holds the current entry and each ancestor: current 5 with parent 2 and its parent -1
    // gives {5, 2}; html(-1) opens nothing and shows only the top level.
    for (int i = current; i >= 0; i = m_entries[i].parent)
        open.insert(i);
    QString html = QStringLiteral("\n<ul>\n");
    // Depth first without recursion: an entry is written, then its list when it is open; -1 closes a list.
    std::vector<int> pending(m_children.back().rbegin(), m_children.back().rend());
    while (!pending.empty()) {
        const int next = pending.back();
        pending.pop_back();
        if (next < 0) {
            html += QStringLiteral("</ul>\n</li>\n");
            continue;
        }
        const NavEntry &entry = m_entries[next];
        const QString caption = entry.caption.isEmpty() ? QStringLiteral("(zonder naam)") : entry.caption;
        html += QStringLiteral("<li>") +
                link(entry.fileName, caption, next == current ? QStringLiteral(" aria-current=\"page\"") : QString());
        const std::vector<int> &children = m_children[next];
        // An entry that is closed or has no children ends its list item at once.
        if (!open.contains(next) || children.empty()) {
            html += QStringLiteral("</li>\n");
            continue;
        }
        html += QStringLiteral("\n<ul>\n");
        // The -1 sits below the children on the stack, so it is popped after the whole subtree and
        // closes the nested list and its list item.
        pending.push_back(-1);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return html + QStringLiteral("</ul>\n");
}

QString pageHtml(const PageParts &page)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"nl\"");
    if (!page.scormVersion.isEmpty())
        html += QStringLiteral(" data-scorm=\"%1\"").arg(page.scormVersion);
    html += QStringLiteral(">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    html += QStringLiteral("<title>%1</title>\n").arg(page.title.toHtmlEscaped());
    // The shared style sheet is reached through the prefix, while gids.css is relative to the
    // page, in the guide's folder.
    html += QStringLiteral("<link rel=\"stylesheet\" href=\"%1stijl/lesloper.css\">\n").arg(page.pathPrefix);
    html += QStringLiteral("<link rel=\"stylesheet\" href=\"gids.css\">\n");
    // scorm.js is loaded only inside a SCORM package, the same test as the data-scorm attribute.
    if (!page.scormVersion.isEmpty())
        html += QStringLiteral("<script src=\"%1stijl/scorm.js\"></script>\n").arg(page.pathPrefix);
    html += QStringLiteral("</head>\n<body>\n<a class=\"overslaan\" href=\"#inhoud\">Naar de inhoud</a>\n");
    html += page.header;
    html += QStringLiteral("<div class=\"midden\">\n<nav class=\"lijst\" aria-label=\"Items\">\n");
    if (!page.listTitle.isEmpty())
        html += QStringLiteral("<p class=\"lijsttitel\">%1</p>\n").arg(page.listTitle.toHtmlEscaped());
    if (!page.listSubtitle.isEmpty())
        html += QStringLiteral("<p class=\"lijstsubtitel\">%1</p>\n").arg(page.listSubtitle.toHtmlEscaped());
    html += page.navigation + QStringLiteral("</nav>\n<main id=\"inhoud\" tabindex=\"-1\">\n");
    html += QStringLiteral("<h1>%1</h1>\n").arg(page.heading.toHtmlEscaped());
    html += page.content + previousNext(page);
    html += QStringLiteral("</main>\n</div>\n</body>\n</html>\n");
    return html;
}

} // namespace Lesloper
