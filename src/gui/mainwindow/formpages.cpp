/*
 * Builds the main window's page stack. Index 0 is the normal page: the header panel, Notebook1
 * with the build page and student view, and a bottom tab bar. Index 1 is the front page.
 * Page::Build maps to index 0 and Page::Student to 1, both in Notebook1 and in the tab bar.
 * showPage switches Notebook1; selectTab moves only the tab bar.
 */
#include "mainwindow/formpages.h"

#include "authoring/buildpage.h"
#include "studentview/frontpage.h"
#include "studentview/headerpanel.h"
#include "studentview/studentview.h"

#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace Lesloper {

FormPages::FormPages(QWidget *parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("Notebook5"));
    m_frontPage = new FrontPage;
    // Adding the normal page first gives it index 0 and the front page index 1, which
    // showFrontPage and leaveFrontPage rely on.
    addWidget(setupNormalPage());
    addWidget(m_frontPage);
}

QWidget *FormPages::setupNormalPage()
{
    auto *page = new QWidget;
    auto *panel6 = new QWidget(page);
    panel6->setObjectName(QStringLiteral("Panel6"));
    panel6->setFixedHeight(129);
    m_header = new HeaderPanel(panel6);
    auto *headerLayout = new QVBoxLayout(panel6);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(m_header);

    m_notebook1 = new QStackedWidget(page);
    m_notebook1->setObjectName(QStringLiteral("Notebook1"));
    m_buildPage = new BuildPage;
    m_studentView = new StudentView;
    // This order makes the build page index 0 and the student view index 1, as shownPage and
    // showPage assume.
    m_notebook1->addWidget(m_buildPage);
    m_notebook1->addWidget(m_studentView);

    m_tabSet1 = new QTabBar(page);
    m_tabSet1->setObjectName(QStringLiteral("TabSet1"));
    m_tabSet1->addTab(QStringLiteral("Maakomgeving"));
    m_tabSet1->addTab(QStringLiteral("Testomgeving en Lay-out"));
    m_tabSet1->setShape(QTabBar::RoundedSouth);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel6);
    layout->addWidget(m_notebook1, 1);
    layout->addWidget(m_tabSet1);
    return page;
}

QTreeView *FormPages::TreeView1() const
{
    return m_buildPage->treeView();
}

QTreeView *FormPages::TreeView2() const
{
    return m_studentView->treeView();
}

FormPages::Page FormPages::shownPage() const
{
    return m_notebook1->currentIndex() == 0 ? Page::Build : Page::Student;
}

void FormPages::showPage(Page page)
{
    m_notebook1->setCurrentIndex(page == Page::Build ? 0 : 1);
}

void FormPages::selectTab(Page page)
{
    const int index = page == Page::Build ? 0 : 1;
    if (m_tabSet1->currentIndex() != index)
        m_tabSet1->setCurrentIndex(index);
}

QSize FormPages::placeSize(PicturePlace place) const
{
    // A background picture fits the whole page area; every other place takes its size from the
    // header panel.
    return place == PicturePlace::Background ? m_notebook1->size() : m_header->pictureSize(place);
}

int FormPages::pageAreaHeight() const
{
    return m_notebook1->height();
}

void FormPages::showFrontPage()
{
    // The built-in picture is set each time the front page is shown.
    m_frontPage->setPicture(FrontPage::builtInPicture());
    setCurrentIndex(1);
}

void FormPages::leaveFrontPage()
{
    setCurrentIndex(0);
}

} // namespace Lesloper
