#pragma once

#include <QString>

#include <vector>

namespace Lesloper {

// One entry of a guide's item tree as its pages show it; parent is the index of the entry above it, or -1.
struct NavEntry
{
    QString caption;
    QString fileName; // in the guide's folder of the export
    int parent = -1;
};

// The item tree as nested lists of links, the way a tree view shows the current item: the top level, and
// the children of the current item and of each item above it. The current item is marked for assistive
// technology with aria-current. Built once per guide, so that each page costs only what it shows.
class NavigationTree
{
public:
    explicit NavigationTree(std::vector<NavEntry> entries);

    QString html(int current) const;
    const NavEntry &entry(int index) const { return m_entries[index]; }
    int size() const { return int(m_entries.size()); }

private:
    std::vector<NavEntry> m_entries;
    std::vector<std::vector<int>> m_children; // the last one: the top level
};

// The parts of one exported page; the HTML ones are ready to insert, the texts are escaped here.
struct PageParts
{
    QString title;
    QString pathPrefix;   // from the page to the export's root
    QString scormVersion; // "1.2", "2004", or empty outside a SCORM package
    QString header;
    QString listTitle;
    QString listSubtitle;
    QString navigation;
    QString content; // the inside of <main>, without its heading
    QString heading;
    QString previous, previousTitle, next, nextTitle; // file names in the guide's folder
};

QString pageHtml(const PageParts &page);

} // namespace Lesloper
