#pragma once

#include "document/tstarter.h"
#include "document/tstartplanning.h"

#include <QStringList>

namespace Lesloper {

// A tree written as captions in order with children in brackets: "A[A1 A2] B[B1]". A child whose parent
// link does not point back at its owner is marked "(wrong parent)".
inline QString outline(const tstarter &item)
{
    QStringList parts;
    for (const auto &child : item.children) {
        QString part = child->caption;
        if (!child->children.empty())
            part += QLatin1Char('[') + outline(*child) + QLatin1Char(']');
        if (child->parent != &item)
            part += QStringLiteral("(wrong parent)");
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// Adds the items of an outline under parent.
inline void addOutline(tstartplanning &guide, tstarter &parent, const QString &text)
{
    std::vector<tstarter *> owners{&parent};
    QString caption;
    const auto flush = [&] {
        if (!caption.isEmpty())
            owners.back()->addChild(newItem(guide, caption));
        caption.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('[')) {
            flush();
            owners.push_back(owners.back()->children.back().get());
        } else if (c == QLatin1Char(']') || c == QLatin1Char(' ')) {
            flush();
            if (c == QLatin1Char(']'))
                owners.pop_back();
        } else {
            caption += c;
        }
    }
    flush();
}

} // namespace Lesloper
