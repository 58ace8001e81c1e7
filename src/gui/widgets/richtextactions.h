#pragma once

#include <QList>
#include <QString>

namespace Lesloper {

// The editing actions of the rich-text editor: object name, menu caption and the Dutch hint (a short
// text, "|", a long text). The same actions serve the toolbars, the editor's popup menu and the menus of
// the editor window, so a caption or hint is written once.
struct RichTextActionDefinition
{
    QString name;
    QString caption;
    QString hint;
    bool checkable = false;
};

const QList<RichTextActionDefinition> &richTextActionDefinitions();

// Toolbar contents in order; an empty name stands for a separator.
const QStringList &mainToolbarActions();
const QStringList &formattingToolbarActions();
const QStringList &fontToolbarActions(); // after the font-size and font-name boxes

// The buttons hidden on a screen only 800 pixels wide.
const QStringList &actionsHiddenOnNarrowScreens();

} // namespace Lesloper
