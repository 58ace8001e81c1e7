#pragma once

#include "document/tstarter.h"

#include <QList>
#include <QString>

namespace Lesloper {

// One file-name box of the property pages: its control name, the item field it edits, its browse filter
// and default extension, and the tag that says what a double-click opens (noOpenTag: nothing).
struct ItemFileField
{
    static constexpr int noOpenTag = -1;

    QString controlName;
    QString tstarter::*field;
    QString filter;
    QString defaultExtension;
    int openTag;
};

const QList<ItemFileField> &itemFileFields();

} // namespace Lesloper
