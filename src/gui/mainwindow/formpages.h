#pragma once

#include "document/guidelook.h"

#include <QStackedWidget>

class QTabBar;
class QTreeView;

namespace Lesloper {

class BuildPage;
class FrontPage;
class HeaderPanel;
class StudentView;

// The main window's central widget Notebook5. Its page 0 is the normal page: the header Panel6 on top,
// Notebook1 with the build page (tab "Maakomgeving") and the student view (tab "Testomgeving en
// Lay-out"), and the tab bar TabSet1 below; page 1 is the front page. It holds the pages; what they show
// of the guide is GuideDisplay's business.
class FormPages : public QStackedWidget
{
    Q_OBJECT

public:
    enum class Page { Build, Student }; // the pages of Notebook1

    explicit FormPages(QWidget *parent = nullptr);

    HeaderPanel *header() const { return m_header; }
    BuildPage *buildPage() const { return m_buildPage; }
    StudentView *studentView() const { return m_studentView; }
    FrontPage *frontPage() const { return m_frontPage; }
    QTabBar *tabBar() const { return m_tabSet1; }
    QTreeView *TreeView1() const;
    QTreeView *TreeView2() const;

    Page shownPage() const;
    void showPage(Page page);
    // Selecting a tab runs its page change; selecting the tab already selected does nothing.
    void selectTab(Page page);
    // The size of a picture's place: a header picture, or the pages for the background.
    QSize placeSize(PicturePlace place) const;
    // The height of the area the two pages share, below the header.
    int pageAreaHeight() const;
    void showFrontPage();
    void leaveFrontPage();

private:
    QWidget *setupNormalPage();

    QStackedWidget *m_notebook1 = nullptr;
    QTabBar *m_tabSet1 = nullptr;
    HeaderPanel *m_header = nullptr;
    BuildPage *m_buildPage = nullptr;
    StudentView *m_studentView = nullptr;
    FrontPage *m_frontPage = nullptr;
};

} // namespace Lesloper
