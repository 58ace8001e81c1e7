/*
 * Builds one QAction per action identifier from its definition, parented to the given owner, and
 * keeps them in an array indexed by the enum value.
 */
#include "editor/richtextactionset.h"

#include "editor/richtexticons.h"

#include <QAction>

namespace Lesloper {

namespace {

QAction *makeAction(const RichTextActionDefinition &definition, QObject *owner)
{
    const QString caption = QString::fromUtf16(definition.caption);
    const QString hint = QString::fromUtf16(definition.hint);
    auto *action = new QAction(caption, owner);
    action->setObjectName(QString::fromUtf16(definition.name));
    action->setCheckable(definition.checkable);
    action->setIcon(richTextActionIcon(definition.action));
    action->setProperty("hint", hint);
    // A hint such as "Bold|Makes the text bold" gives the tooltip "Bold" and the status tip "Makes
    // the text bold"; without a bar, both get the whole hint.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    // With an empty hint, the tooltip falls back to the caption with its mnemonic ampersands
    // removed, so "&Bold" becomes "Bold".
    if (hint.isEmpty())
        action->setToolTip(QString(caption).remove(QLatin1Char('&')));
    return action;
}

} // namespace

RichTextActionSet::RichTextActionSet(QObject *owner)
{
    for (int index = 0; index < richTextActionCount; ++index)
        m_actions[size_t(index)] = makeAction(richTextActionDefinition(RichTextAction(index)), owner);
}

void RichTextActionSet::hideNarrowScreenButtons() const
{
    for (RichTextAction hidden : actionsHiddenOnNarrowScreens())
        action(hidden)->setVisible(false);
}

} // namespace Lesloper
