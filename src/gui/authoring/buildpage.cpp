/*
 * Lays out the build page: a fixed-width list panel with two title labels above a tree view,
 * beside an editor area that takes the remaining width. applyGuide copies the guide's titles,
 * colours, fonts and panel width onto these widgets. setItemEditor places the editor's widget in
 * the area and keeps the interface pointer for itemEditor().
 */
#include "authoring/buildpage.h"

#include "document/tstartplanning.h"
#include "widgets/guidestyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace Lesloper {

BuildPage::BuildPage(QWidget *parent)
    : QWidget(parent), m_listPanel(new QWidget(this)), m_title(makeListTitle(QStringLiteral("Label21"), m_listPanel)),
      m_subtitle(makeListTitle(QStringLiteral("Label1"), m_listPanel)), m_treeView(new QTreeView(m_listPanel)),
      m_editorArea(new QWidget(this))
{
    setObjectName(QStringLiteral("buildPage"));
    m_listPanel->setObjectName(QStringLiteral("Panel4"));
    m_treeView->setObjectName(QStringLiteral("TreeView1"));
    m_treeView->setHeaderHidden(true);
    // Renaming starts with the platform edit key or a click on an already selected item, not on a
    // double click.
    m_treeView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    auto *listLayout = new QVBoxLayout(m_listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    listLayout->addWidget(m_title);
    listLayout->addWidget(m_subtitle);
    // Stretch 1 gives the tree all the height the titles leave.
    listLayout->addWidget(m_treeView, 1);

    m_editorArea->setObjectName(QStringLiteral("itemEditorArea"));
    // The layout is not kept; setItemEditor reaches it through layout().
    new QVBoxLayout(m_editorArea);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_listPanel);
    layout->addWidget(m_editorArea, 1);
}

void BuildPage::applyGuide(const tstartplanning &guide)
{
    m_title->setText(guide.listTitle);
    m_subtitle->setText(guide.listSubtitle);
    applyBackground(*m_treeView, guide.listColour);
    applyBackground(*m_title, guide.titleBackColour);
    applyBackground(*m_subtitle, guide.titleBackColour);
    applyFont(*m_subtitle, guide.listSubtitleFont);
    applyFont(*m_title, guide.listTitleFont);
    applyFont(*m_treeView, guide.itemListFont);
    setListPanelWidth(guide.listPanelWidth);
}

void BuildPage::setListPanelWidth(int width)
{
    // A negative stored width is clamped to 0.
    m_listPanel->setFixedWidth(qMax(0, width));
}

void BuildPage::setItemEditor(QWidget *widget, ItemEditor *editor)
{
    m_editorArea->layout()->addWidget(widget);
    m_editor = editor;
}

} // namespace Lesloper
