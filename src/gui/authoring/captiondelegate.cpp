/*
 * Turns an in-place caption edit in the item tree into a call to the tree editor's rename instead
 * of a direct model write, so each rename becomes an undo step; drawing and creating the editor
 * stay with the base delegate.
 */
#include "authoring/captiondelegate.h"

#include "authoring/itemtreeeditor.h"
#include "widgets/guidemodel.h"

#include <QLineEdit>

namespace Lesloper {

CaptionDelegate::CaptionDelegate(ItemTreeEditor *editor, GuideModel *model, QObject *parent)
    : QStyledItemDelegate(parent), m_treeEditor(editor), m_model(model)
{
}

// The model argument is ignored and the item is looked up in the guide model. An editor that is
// not a line edit, or an index with no item, changes nothing.
void CaptionDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    tstarter *item = m_model->itemAt(index);
    if (line && item)
        m_treeEditor->rename(*item, line->text());
}

} // namespace Lesloper
