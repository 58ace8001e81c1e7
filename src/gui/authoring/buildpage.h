#pragma once

#include <QWidget>

class QLabel;
class QTreeView;

namespace Lesloper {

class tstarter;
class tstartplanning;

// What the authoring part adds to the build page: the property pages and the comment editor of the
// selected item. The main window asks it to commit before every command and to show an item.
class ItemEditor
{
public:
    virtual ~ItemEditor() = default;
    virtual void commitPendingEdits(tstarter &item) = 0;
    virtual void showItem(tstarter *item) = 0;
};

// The build page (page 0 of Notebook1, tab "Maakomgeving"): the titled list panel Panel4 with TreeView1
// on the left and, right of it, the place for the item editor.
class BuildPage : public QWidget
{
    Q_OBJECT

public:
    explicit BuildPage(QWidget *parent = nullptr);

    void applyGuide(const tstartplanning &guide);
    void setListPanelWidth(int width);
    // Takes the editor widget into the page; the page owns it from then on.
    void setItemEditor(QWidget *widget, ItemEditor *editor);
    ItemEditor *itemEditor() const { return m_editor; }

    QTreeView *treeView() const { return m_treeView; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }

private:
    QWidget *m_listPanel;
    QLabel *m_title;
    QLabel *m_subtitle;
    QTreeView *m_treeView;
    QWidget *m_editorArea;
    ItemEditor *m_editor = nullptr;
};

} // namespace Lesloper
