#pragma once

#include "recovery/recoverystore.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

namespace Lesloper {

class Trichviewform;

// Writes a recovery copy of the text document in the editor window while it holds unsaved changes, every
// interval, like the copies of the guides. The copy goes when the document is saved, another one takes its
// place, or the author closes the window without saving (the changes were discarded on purpose), and with
// the window when the program ends normally. The document belongs to the GUI thread, so it is encoded
// there; writing the files, the slow part for a document full of pictures, is left to a worker thread,
// which also does the removals, in order.
class DocumentRecoveryWriter : public QObject
{
    Q_OBJECT

public:
    DocumentRecoveryWriter(Trichviewform &window, RecoveryStore store, int intervalSeconds);
    ~DocumentRecoveryWriter() override;

    // A round now, whatever the timer says.
    void writeNow();
    void waitForWorker();

Q_SIGNALS:
    // A round has been written; error is empty unless the copy could not be written.
    void roundWritten(const QString &error);

private:
    void followDocument(const QString &fileName, bool modified);
    void removeCopy();

    Trichviewform &m_window;
    RecoveryStore m_store;
    QString m_copyPath;
    QString m_originalPath;
    QTimer m_timer;
    QThreadPool m_worker;
};

} // namespace Lesloper
