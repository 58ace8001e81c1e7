/*
 * Tests MimeApps' choice of a default application for application/pdf. Each row lists files to
 * write under a temporary root, and the XDG variables point at its config, sysconfig, data and
 * sysdata folders, so config and data play the user's folders and sysconfig and sysdata the
 * system's. The environment is set only around constructing MimeApps and is restored before the
 * query, so the answer rests on what the object found while the variables were set.
 */
#include "platform/mimeapps.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Which application opens a MIME type, from mimeapps.list files and desktop entries in a user's and a
// system's folders made for each case.
class TestMimeApps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultApplication_data();
    void defaultApplication();
};

namespace {

// Builds a minimal desktop entry named App that lists mimeTypes; extra lines such as Hidden=true
// are appended after it.
QByteArray entry(const char *mimeTypes, const char *extra = "")
{
    return QByteArray("[Desktop Entry]\nType=Application\nName=App\nExec=true %f\nMimeType=") + mimeTypes + "\n" +
           extra;
}

} // namespace

void TestMimeApps::defaultApplication_data()
{
    QTest::addColumn<QStringList>("files"); // "folder/file" then the content after "="
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("expected");

    const QString viewerA = u"data/applications/a.desktop="_s + QString::fromUtf8(entry("application/pdf;"));
    const QString viewerB = u"sysdata/applications/b.desktop="_s + QString::fromUtf8(entry("application/pdf;"));
    // Both lists name a default; the one in the user's config folder wins.
    QTest::newRow("the user's default before the system's")
        << QStringList{viewerA, viewerB, u"config/mimeapps.list=[Default Applications]\napplication/pdf=a.desktop;\n"_s,
                       u"sysconfig/mimeapps.list=[Default Applications]\napplication/pdf=b.desktop;\n"_s}
        << QString() << u"a.desktop"_s;
    // weg.desktop has no entry, so the next name in the same list is taken.
    QTest::newRow("a default that is not installed gives way")
        << QStringList{viewerB,
                       u"config/mimeapps.list=[Default Applications]\napplication/pdf=weg.desktop;b.desktop\n"_s}
        << QString() << u"b.desktop"_s;
    // With XDG_CURRENT_DESKTOP set to "ubuntu:GNOME", gnome-mimeapps.list is read before
    // mimeapps.list, following the XDG rule of lowercased desktop names.
    QTest::newRow("the desktop's own list first")
        << QStringList{viewerA, viewerB, u"config/mimeapps.list=[Default Applications]\napplication/pdf=a.desktop;\n"_s,
                       u"config/gnome-mimeapps.list=[Default Applications]\napplication/pdf=b.desktop;\n"_s}
        << u"ubuntu:GNOME"_s << u"b.desktop"_s;
    // c.desktop is taken from Added Associations even though its own MimeType line lists only
    // text/plain.
    QTest::newRow("without a default, an added association")
        << QStringList{viewerA, u"sysdata/applications/c.desktop="_s + QString::fromUtf8(entry("text/plain;")),
                       u"config/mimeapps.list=[Added Associations]\napplication/pdf=c.desktop;\n"_s}
        << QString() << u"c.desktop"_s;
    // Without any list, the entry in the user's data folder beats the system's, whatever order the
    // files were written in.
    QTest::newRow("without lists, the user's entry that opens the type")
        << QStringList{viewerB, viewerA} << QString() << u"a.desktop"_s;
    // Hidden=true in the user's b.desktop also hides the system's b.desktop, so no application is
    // left.
    QTest::newRow("a user's hidden entry hides the system's of that name")
        << QStringList{u"data/applications/b.desktop="_s +
                           QString::fromUtf8(entry("application/pdf;", "Hidden=true\n")),
                       viewerB}
        << QString() << QString();
    QTest::newRow("nobody opens it") << QStringList{u"data/applications/c.desktop="_s +
                                                    QString::fromUtf8(entry("text/plain;"))}
                                     << QString() << QString();
}

void TestMimeApps::defaultApplication()
{
    QFETCH(QStringList, files);
    QFETCH(QString, desktop);
    QFETCH(QString, expected);
    QTemporaryDir root;
    for (const QString &file : files) {
        // The text before the first "=" is the path; everything after it, further "=" signs
        // included, is the content.
        const QString path = root.filePath(file.section(u'=', 0, 0));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(writeFileBytes(path, file.section(u'=', 1).toUtf8()));
    }
    const QByteArray saved[] = {qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_CONFIG_DIRS"), qgetenv("XDG_DATA_HOME"),
                                qgetenv("XDG_DATA_DIRS"), qgetenv("XDG_CURRENT_DESKTOP")};
    const char *names[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                           "XDG_CURRENT_DESKTOP"};
    const QString values[] = {root.filePath(u"config"_s), root.filePath(u"sysconfig"_s), root.filePath(u"data"_s),
                              root.filePath(u"sysdata"_s), desktop};
    for (int i = 0; i < 5; ++i)
        qputenv(names[i], values[i].toUtf8());
    const MimeApps apps;
    for (int i = 0; i < 5; ++i) {
        // An empty saved value may have been unset or set to empty; either way it is put back
        // unset.
        if (saved[i].isEmpty())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
    QCOMPARE(apps.defaultApplication(u"application/pdf"_s), expected);
    if (!expected.isEmpty())
        QCOMPARE(apps.entry(expected)->name, u"App"_s);
}

LESLOPER_TEST_GUILESS_MAIN(TestMimeApps)
#include "tst_mimeapps.moc"
