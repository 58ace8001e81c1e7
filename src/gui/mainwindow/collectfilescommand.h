#pragma once

#include <QObject>

class QUndoGroup;

namespace Lesloper {

class Notifier;
class TstarterForm;

// "Bestanden verzamelen" (menu "Paden", and offered by the zip dialog): copies the files the current guide
// names from outside its folder into a folder beside it, after showing them, and points the items at the
// copies as one undoable step; then lists what it did.
class CollectFilesCommand : public QObject
{
    Q_OBJECT

public:
    CollectFilesCommand(TstarterForm &form, Notifier &notifier, QUndoGroup *history);

    // True when the guide's names changed (it then holds unsaved changes).
    bool Bestandenverzamelen1Click();

private:
    TstarterForm &m_form;
    Notifier &m_notifier;
    QUndoGroup *m_history;
};

} // namespace Lesloper
