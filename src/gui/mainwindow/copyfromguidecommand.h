#pragma once

#include <QObject>

class QUndoGroup;

namespace Lesloper {

class Notifier;
class TstarterForm;
struct CopyChoices;

// "Kopieer vanaf andere lesloper": takes the chosen parts of another guide file into the current guide as
// one step of the build page's undo history; the other guide's items are appended as top-level items.
class CopyFromGuideCommand : public QObject
{
    Q_OBJECT

public:
    CopyFromGuideCommand(TstarterForm &form, Notifier &notifier, QUndoGroup *history);

    void Kopieervanafanderelesloper1Click();

private:
    void copyFrom(const QString &fileName, const CopyChoices &choices);

    TstarterForm &m_form;
    Notifier &m_notifier;
    QUndoGroup *m_history;
};

} // namespace Lesloper
