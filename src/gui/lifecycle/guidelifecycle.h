#pragma once

#include "lifecycle/guidestack.h"
#include "lifecycle/unsavedchanges.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Lesloper {

class Notifier;
struct GuideLoadResult;
struct InstallationSettings;

// What a file step of the lifecycle came to: done, or the Dutch message that says why not.
struct GuideFileResult
{
    QString error;
    // The file was written by a later version of the program: the warning has been given and the current
    // guide stays, rather than giving way to an empty default guide.
    bool newerVersion = false;
    // The author chose not to open the guide after all (see GuideLifecycle::setOpenCheck); nothing to say.
    bool cancelled = false;

    bool ok() const { return error.isEmpty() && !newerVersion && !cancelled; }
};

// The life of the current guide, without widgets: a new guide, opening and saving one, entering a linked
// guide and leaving it again, and whether a guide holds changes that its file does not. It owns the stack
// of guides; the window and the tree model follow it through its signals. A file that cannot be read
// leaves the current guide as it was; the message comes back for the caller to show.
class GuideLifecycle : public QObject
{
    Q_OBJECT

public:
    // What a save takes from outside the guide (the window's layout), put into the guide before it is written.
    using LayoutCapture = std::function<void(tstartplanning &guide)>;

    GuideLifecycle(Notifier &notifier, const InstallationSettings &settings, QObject *parent = nullptr);
    ~GuideLifecycle() override;

    const GuideStack &guides() const { return m_guides; }
    tstartplanning &current() const { return m_guides.current(); }
    void setLayoutCapture(LayoutCapture capture) { m_captureLayout = std::move(capture); }
    // Asked before a file is opened or entered for editing; false cancels (another author has it open).
    using OpenCheck = std::function<bool(const QString &filePath)>;
    void setOpenCheck(OpenCheck check) { m_openCheck = std::move(check); }

    // A new default guide replaces the whole stack; its first items take these comment column and gap widths.
    void startNew(int commentColumnWidth, int gapColumnWidth);
    // The guide in the file replaces the whole stack.
    GuideFileResult open(const QString &fileName);
    // The guide of a recovery copy replaces the whole stack under its original's name (empty for a guide
    // that was never saved): it holds changes until it is saved, and its file stays as it was until then.
    GuideFileResult openRecovered(const QString &copyPath, const QString &originalPath);
    // The current guide's recovery copy in its place on the stack (a linked guide stays entered from the
    // guide it was entered from), under the current guide's name: it holds changes until it is saved.
    GuideFileResult restoreCurrent(const QString &copyPath);
    std::size_t currentLevel() const { return m_guides.depth() - 1; }
    // Without a level: the current guide. A guide further down the stack is saved as it is, without the
    // window's layout, which belongs to the current guide.
    GuideFileResult save();
    GuideFileResult save(std::size_t level);
    // The guide takes the chosen name before it is saved, so it keeps the name also when the save fails.
    GuideFileResult saveAs(const QString &fileName);
    GuideFileResult saveAs(std::size_t level, const QString &fileName);
    // The guide in the file goes on the stack above the current one.
    GuideFileResult enter(const QString &fileName);
    // The current guide read again from its file (after the web update replaced it), in its place on the
    // stack: it stays entered from the guide it was entered from. A file that cannot be read keeps the old one.
    GuideFileResult reload();
    // Back to the guide below; nothing happens at the top level.
    void leave();

    // Comparing needs a full write of the guide in memory, so the student's program, which never asks,
    // does not pay for it: from this call on every guide on the stack is remembered as it is now.
    void trackUnsavedChanges();
    bool hasUnsavedChanges() const;
    // level 0 is the top-level guide, guides().depth() - 1 the current one.
    bool hasUnsavedChanges(std::size_t level) const;

Q_SIGNALS:
    // Before the current guide changes or is freed: views must let go of its items now.
    void aboutToChange();
    void replaced();
    void entered();
    void left();
    void saved();

private:
    GuideLoadResult load(const QString &fileName) const;
    bool mayOpen(const QString &fileName) const;
    // The guide of a recovery copy, named as the guide at originalPath.
    GuideLoadResult loadRecovered(const QString &copyPath, const QString &originalPath) const;
    // remember false: the guide holds changes whatever it is (a recovered guide).
    void replaceAll(std::unique_ptr<tstartplanning> guide, bool remember = true);
    void replaceCurrent(std::unique_ptr<tstartplanning> guide, bool remember);
    void rememberCurrent();

    Notifier &m_notifier;
    const InstallationSettings &m_settings;
    GuideStack m_guides;
    LayoutCapture m_captureLayout;
    OpenCheck m_openCheck;
    bool m_tracking = false;
    // While tracking, one per guide on the stack, from the bottom.
    std::vector<UnsavedChanges> m_baselines;
};

} // namespace Lesloper
