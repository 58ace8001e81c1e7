#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

namespace Lesloper {

struct LockNote;

enum class RecoveryAnswer { Restore, Discard, Later };
enum class LockAnswer { ReadOnly, OpenAnyway, Cancel };

// The two questions about a guide that another program left behind or holds: a recovery copy after a
// crash ("Terugzetten", "Weggooien", "Later"; closing the question is "Later"), and a guide that another
// author has open ("Alleen lezen", "Toch openen", "Annuleer"). guideName is the file's name; empty for a
// guide that was never saved.
RecoveryAnswer askAboutRecoveryCopy(const QString &guideName, const QDateTime &taken, QWidget *parent);
LockAnswer askAboutLockedGuide(const QString &guideName, const LockNote &holder, QWidget *parent);

// Dates in these questions as Dutch readers write them: "14-12-2026 09:05".
QString dutchDateTime(const QDateTime &moment);

} // namespace Lesloper
