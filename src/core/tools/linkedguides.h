#pragma once

#include "document/guidefile.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace Lesloper {

class Notifier;
class tstarter;

// The guides one whole-guide command has entered. Each guide file is entered at most once per command, so
// guides that link back to each other, directly or through others, end; files are compared by their
// canonical path, so two spellings of one file (letter case, "..", a link) count as one.
class LinkedGuides
{
public:
    LinkedGuides(Notifier &notifier, GuideLoadOptions options);

    // Records a guide as entered; false when it was entered before in this command.
    bool enter(const QString &filePath);
    // True when the guide was entered before in this command.
    bool hasEntered(const QString &filePath) const;

    // The guide a kind-6 item links to, loaded when its file exists and it was not entered before; its
    // fileName is the name as the item stores it, the name it was opened with. A file that cannot be read
    // gives nothing and the command goes on; its message is kept for the command to tell as it sees fit.
    // The loader's own warnings go to the notifier.
    std::unique_ptr<tstartplanning> enterLinked(const tstarter &item, const tstartplanning &from);

    // The messages of the linked guides that could not be read, in the order met.
    const QStringList &loadErrors() const { return m_loadErrors; }

private:
    Notifier &m_notifier;
    GuideLoadOptions m_options;
    QSet<QString> m_entered;
    QStringList m_loadErrors;
};

} // namespace Lesloper
