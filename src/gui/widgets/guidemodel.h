#pragma once

#include <QAbstractItemModel>

#include <functional>
#include <memory>

namespace Lesloper {

class tstarter;
class tstartplanning;

// The one item model over the current guide. Both tree views (the build page's TreeView1 and the student
// list TreeView2) show it, so a change made through it reaches both views and their selections.
// The guide owns its items; the model only points into the tree. Every structural change must go through
// the mutation functions below (insertItem, moveItem, removeItem, setCaption, setField), never straight
// into tstarter::children, or the views would hold stale indexes. insertItem (giving nullptr) and moveItem
// (giving false) change nothing when the tree would nest deeper than maxItemDepth.
class GuideModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit GuideModel(QObject *parent = nullptr);

    // Shows another guide (or none); the model does not take ownership.
    void setGuide(tstartplanning *guide);
    tstartplanning *guide() const { return m_guide; }

    tstarter *itemAt(const QModelIndex &index) const;
    QModelIndex indexOf(const tstarter *item) const;

    tstarter *insertItem(const QModelIndex &parent, int row, std::unique_ptr<tstarter> item);
    std::unique_ptr<tstarter> removeItem(const QModelIndex &index);
    bool moveItem(const QModelIndex &index, const QModelIndex &newParent, int newRow);
    void setCaption(const QModelIndex &index, const QString &caption);
    void setField(const QModelIndex &index, const std::function<void(tstarter &)> &change);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    tstarter *parentItem(const QModelIndex &parent) const;

    tstartplanning *m_guide = nullptr;
};

} // namespace Lesloper
