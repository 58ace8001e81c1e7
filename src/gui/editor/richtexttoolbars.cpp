/*
 * Builds a widget that stacks three QToolBars with no margins or spacing. Each bar is filled from
 * a RichTextActionList: an entry names an action in the set, and an empty entry becomes a
 * separator. The third bar is created empty and given the passed widgets before its actions, so
 * they lead it. Every bar is kept in m_toolBars in creation order for toolBars().
 */
#include "editor/richtexttoolbars.h"

#include "editor/richtextactionset.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace Lesloper {

RichTextToolBars::RichTextToolBars(const RichTextActionSet &actions, const QList<QWidget *> &fontBarStart,
                                   QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CoolBar1"));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(addToolBar(QStringLiteral("Main"), actions, mainToolbarActions()));
    rows->addWidget(addToolBar(QStringLiteral("Formatting"), actions, formattingToolbarActions()));
    // Created with no actions, so the widgets come before anything from fontToolbarActions.
    QToolBar *fontBar = addToolBar(QStringLiteral("Formatting"), actions, {});
    for (QWidget *widget : fontBarStart)
        fontBar->addWidget(widget);
    addEntries(fontBar, actions, fontToolbarActions());
    rows->addWidget(fontBar);
}

QToolBar *RichTextToolBars::addToolBar(const QString &title, const RichTextActionSet &actions,
                                       const RichTextActionList &list)
{
    auto *toolBar = new QToolBar(title, this);
    toolBar->setIconSize(QSize(20, 20));
    addEntries(toolBar, actions, list);
    // The bars are children of this widget, so this widget owns them; the list only gives callers
    // access.
    m_toolBars.append(toolBar);
    return toolBar;
}

void RichTextToolBars::addEntries(QToolBar *toolBar, const RichTextActionSet &actions, const RichTextActionList &list)
{
    for (const std::optional<RichTextAction> &entry : list) {
        if (entry)
            toolBar->addAction(actions.action(*entry));
        else
            toolBar->addSeparator();
    }
}

} // namespace Lesloper
