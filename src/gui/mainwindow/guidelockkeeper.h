#pragma once

#include "recovery/guidelock.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

namespace Lesloper {

class GuideLifecycle;

// Holds a lock note on every guide of the stack that has a file while the author edits it, and releases
// it when the guide leaves the stack and when the window goes. Before a guide is opened or entered, an
// author whose guide another program holds is asked; "Alleen lezen" hands the guide to openReadOnly.
// A note left by a crashed program on this computer is taken over without a question.
class GuideLockKeeper : public QObject
{
    Q_OBJECT

public:
    using OpenReadOnly = std::function<void(const QString &filePath)>;

    GuideLockKeeper(GuideLifecycle &lifecycle, GuideLocks locks, OpenReadOnly openReadOnly, QWidget &window);
    ~GuideLockKeeper() override;

    // False when the author would rather not edit the guide (read-only elsewhere, or not at all).
    bool mayEdit(const QString &filePath);
    // For the guide the program started with, opened before the keeper was there: asks as mayEdit does,
    // and takes the notes when the author edits.
    bool startEditing();

private:
    void followStack();

    GuideLifecycle &m_lifecycle;
    GuideLocks m_locks;
    OpenReadOnly m_openReadOnly;
    QWidget &m_window;
    QStringList m_held;
};

} // namespace Lesloper
