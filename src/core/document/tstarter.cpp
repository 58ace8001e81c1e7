#include "document/tstarter.h"

#include "document/tstartplanning.h"

#include <algorithm>

namespace Lesloper {

tstarter *tstarter::addChild(std::unique_ptr<tstarter> child)
{
    return insertChild(children.size(), std::move(child));
}

tstarter *tstarter::insertChild(std::size_t index, std::unique_ptr<tstarter> child)
{
    child->parent = this;
    tstarter *raw = child.get();
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), std::move(child));
    return raw;
}

std::unique_ptr<tstarter> tstarter::takeChild(std::size_t index)
{
    std::unique_ptr<tstarter> child = std::move(children.at(index));
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent = nullptr;
    return child;
}

std::size_t tstarter::row() const
{
    if (!parent)
        return 0;
    const auto &siblings = parent->children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto &c) { return c.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

std::unique_ptr<tstarter> newItem(const tstartplanning &guide, const QString &caption)
{
    auto item = std::make_unique<tstarter>();
    item->caption = caption;
    item->gapColumnWidth = guide.gapColumnWidth;
    item->commentColumnWidth = guide.commentColumnWidth;
    item->commentTopHeight = guide.commentTopHeight;
    return item;
}

void setItemLayout(tstarter &item, qint32 gap, qint32 column, qint32 top)
{
    // Iterative: a hostile file may nest items as deep as the reader allows.
    std::vector<tstarter *> pending{&item};
    while (!pending.empty()) {
        tstarter *current = pending.back();
        pending.pop_back();
        current->gapColumnWidth = gap;
        current->commentColumnWidth = column;
        current->commentTopHeight = top;
        for (const auto &child : current->children)
            pending.push_back(child.get());
    }
}

} // namespace Lesloper
