#pragma once

#include <QStyledItemDelegate>

namespace Lesloper {

class GuideModel;
class ItemTreeEditor;

// In-place renaming in TreeView1 that goes through the tree editor, so that a rename can be undone.
class CaptionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CaptionDelegate(ItemTreeEditor *editor, GuideModel *model, QObject *parent = nullptr);

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    ItemTreeEditor *m_treeEditor;
    GuideModel *m_model;
};

} // namespace Lesloper
