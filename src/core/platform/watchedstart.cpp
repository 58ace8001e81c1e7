/*
 * Starts a program with posix_spawn and watches it from the event loop for a failure soon after
 * the start. spawn builds argv and envp from Qt strings, points standard input at /dev/null,
 * changes to the working folder and starts the child in a new session with an empty signal mask
 * and default handlers. startWatched reports a spawn error through *error. Otherwise it hands the
 * child to a ChildWatch, which polls waitpid, reports a failing exit within
 * earlyFailureMilliseconds through the callback, and deletes itself once the child is collected.
 */
#include "platform/watchedstart.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

namespace Lesloper {

namespace {

constexpr int watchingInterval = 100;
constexpr int collectingInterval = 2000;

// NUL-terminated copies that live as long as the array of pointers into them.
class CStrings
{
public:
    explicit CStrings(const QStringList &texts)
    {
        for (const QString &text : texts)
            m_bytes.push_back(QFile::encodeName(text));
        for (QByteArray &bytes : m_bytes)
            m_pointers.push_back(bytes.data());
        // The trailing nullptr ends the array, as argv and envp require.
        m_pointers.push_back(nullptr);
    }
    char *const *data() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_bytes;
    std::vector<char *> m_pointers;
};

QString describeExit(int status)
{
    // e.g. a child killed by SIGSEGV gives "signaal 11", and one exiting with 2 gives "foutcode
    // 2".
    if (WIFSIGNALED(status))
        return QStringLiteral("signaal %1").arg(WTERMSIG(status));
    return QStringLiteral("foutcode %1").arg(WEXITSTATUS(status));
}

bool failed(int status)
{
    // Only a death by signal or a nonzero exit code counts as failure; exit code 0 is success.
    return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
}

// Polls the child without blocking: often while an early failure matters, then seldom, only to collect it.
// It belongs to the application object, so that it goes with it and leaves the child running.
class ChildWatch : public QObject
{
public:
    ChildWatch(pid_t pid, std::function<void(const QString &)> earlyFailure)
        : QObject(QCoreApplication::instance()), m_pid(pid), m_earlyFailure(std::move(earlyFailure))
    {
        m_watching.start();
        connect(&m_timer, &QTimer::timeout, this, &ChildWatch::poll);
        m_timer.start(watchingInterval);
    }

private:
    void poll()
    {
        int status = 0;
        const pid_t ended = waitpid(m_pid, &status, WNOHANG);
        if (ended == 0) {
            // Once earlyFailureMilliseconds have passed, polling slows from 100 to 2000 ms; the
            // interval check makes that restart happen only once.
            if (m_watching.hasExpired(earlyFailureMilliseconds) && m_timer.interval() == watchingInterval)
                m_timer.start(collectingInterval);
            return;
        }
        m_timer.stop();
        // ended is -1 when waitpid fails; watching then stops without a report.
        const bool early = ended == m_pid && failed(status) && !m_watching.hasExpired(earlyFailureMilliseconds);
        const auto report = std::move(m_earlyFailure);
        deleteLater();
        // The report may show a dialog whose event loop outlives this object's next poll: nothing of this
        // object is touched after it.
        if (early && report)
            report(describeExit(status));
    }

    pid_t m_pid;
    std::function<void(const QString &)> m_earlyFailure;
    QElapsedTimer m_watching;
    QTimer m_timer;
};

int spawn(pid_t *pid, const QStringList &command, const QString &workingFolder, const QStringList &environment)
{
    CStrings arguments(command);
    CStrings variables(environment);
    const QByteArray folder = QFile::encodeName(workingFolder);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads from /dev/null, not from this program's input.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // With an empty folder the child keeps this process's working folder.
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    // An empty mask and default handlers for every signal stop this process's blocked or ignored
    // signals from carrying over to the child; POSIX_SPAWN_SETSID puts the child in its own
    // session.
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    // The first argument is used as a path, without a PATH search because this is posix_spawn and
    // not posix_spawnp. The child gets exactly environment as its variables.
    const int result = posix_spawn(pid, arguments.data()[0], &actions, &attributes, arguments.data(), variables.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

} // namespace

bool startWatched(const QStringList &command, const QString &workingFolder, const QStringList &environment,
                  std::function<void(const QString &exitDescription)> earlyFailure, QString *error)
{
    pid_t pid = 0;
    // posix_spawn returns the error number instead of setting errno, so result is what strerror
    // gets.
    if (const int result = spawn(&pid, command, workingFolder, environment); result != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(result));
        return false;
    }
    // The watch belongs to the application object and deletes itself, so no pointer is kept here.
    new ChildWatch(pid, std::move(earlyFailure));
    return true;
}

} // namespace Lesloper
