/*
 * Keeps lock notes in step with the lifecycle's guide stack. The constructor clears stale notes,
 * installs mayEdit as the lifecycle's open check, and reruns followStack whenever the stack is
 * replaced, entered, left or saved. m_held lists the absolute paths this keeper holds. followStack
 * compares that list with the stack to release and take notes, and the destructor releases
 * whatever is still held. An author is asked only about a file that another live note holds and
 * this keeper does not.
 */
#include "mainwindow/guidelockkeeper.h"

#include "dialogs/guidefilequestions.h"
#include "lifecycle/guidelifecycle.h"

#include <QFileInfo>
#include <QWidget>

namespace Lesloper {

GuideLockKeeper::GuideLockKeeper(GuideLifecycle &lifecycle, GuideLocks locks, OpenReadOnly openReadOnly,
                                 QWidget &window)
    : QObject(&window), m_lifecycle(lifecycle), m_locks(std::move(locks)), m_openReadOnly(std::move(openReadOnly)),
      m_window(window)
{
    // Notes whose holder is stale are removed first; mayEdit would let such a file open without a
    // question anyway.
    m_locks.clearStale();
    lifecycle.setOpenCheck([this](const QString &filePath) { return mayEdit(filePath); });
    // "saved" is included because a save can give a pathless guide its file, and followStack then
    // takes that file's note.
    for (const auto changed :
         {&GuideLifecycle::replaced, &GuideLifecycle::entered, &GuideLifecycle::left, &GuideLifecycle::saved})
        connect(&lifecycle, changed, this, &GuideLockKeeper::followStack);
}

// The lifecycle is gone by now (the window frees it before its children); only the notes are touched.
GuideLockKeeper::~GuideLockKeeper()
{
    for (const QString &path : std::as_const(m_held))
        m_locks.release(path);
}

bool GuideLockKeeper::mayEdit(const QString &filePath)
{
    const std::optional<LockNote> holder = m_locks.holder(filePath);
    // A file already in m_held carries this keeper's own note, so entering it again asks nothing.
    if (!holder || holder->isStale() || m_held.contains(filePath))
        return true;
    // ReadOnly hands the path to m_openReadOnly and still refuses editing here; Cancel falls
    // through to the final false.
    switch (askAboutLockedGuide(QFileInfo(filePath).fileName(), *holder, &m_window)) {
    case LockAnswer::OpenAnyway:
        return true;
    case LockAnswer::ReadOnly:
        m_openReadOnly(filePath);
        return false;
    case LockAnswer::Cancel:
        break;
    }
    return false;
}

bool GuideLockKeeper::startEditing()
{
    const QString &path = m_lifecycle.current().filePath;
    // A start guide without a path has nothing to lock. The path is made absolute to match the
    // form followStack stores.
    if (!path.isEmpty() && !mayEdit(QFileInfo(path).absoluteFilePath()))
        return false;
    // The start guide was opened before the signal connections existed, so its note is taken here.
    followStack();
    return true;
}

void GuideLockKeeper::followStack()
{
    QStringList onStack;
    const GuideStack &guides = m_lifecycle.guides();
    for (std::size_t level = 0; level < guides.depth(); ++level) {
        if (const QString &path = guides.at(level).filePath; !path.isEmpty())
            onStack << QFileInfo(path).absoluteFilePath();
    }
    // Example: held [A, B], stack now [A, C]: B is released, C is taken, and m_held becomes [A,
    // C].
    for (const QString &path : std::as_const(m_held)) {
        if (!onStack.contains(path))
            m_locks.release(path);
    }
    for (const QString &path : std::as_const(onStack)) {
        if (!m_held.contains(path))
            m_locks.take(path);
    }
    m_held = onStack;
}

} // namespace Lesloper
