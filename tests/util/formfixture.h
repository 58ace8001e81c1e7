/*
 * Starts a TstarterForm with recording fakes and answers that the test sets. A test may add guides
 * with writeGuide and set the answers or adjustEnvironment, then calls start. After that, list,
 * model, find, select and startSelected drive the window through form, so they need start to have
 * run first. The message-box handler is installed for the whole life of the fixture.
 */
#pragma once

#include "document/guidefile.h"
#include "mainwindow/formpages.h"
#include "mainwindow/itemlauncher.h"
#include "mainwindow/tstarterform.h"
#include "richtext/richtext.h"
#include "util/recordingnotifier.h"
#include "util/recordingplatform.h"
#include "widgets/guidemodel.h"
#include "widgets/messagebox.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>

#include <functional>
#include <memory>

namespace Lesloper {

// A main window on the offscreen screen with recording fakes: the program folder is a fresh temporary
// folder, file dialogs answer from openAnswer / saveAnswer, message boxes are recorded and answered OK.
class FormFixture
{
public:
    // The program folder: guides, the settings file and anything else path() names live here.
    QTemporaryDir folder;
    RecordingPlatform platform;
    RecordingNotifier notifier;
    QList<MessageBoxRequest> messages;
    QString openAnswer;
    QString saveAnswer;
    // How many times the window asked where to save.
    int saveQuestions = 0;
    int helpRequests = 0;
    std::unique_ptr<TstarterForm> form;
    // Changes the environment that start() passes to the window.
    std::function<void(FormEnvironment &)> adjustEnvironment;

    // Every message box is appended to messages and answered Ok, with no dialog shown.
    FormFixture()
        : m_messageHandler([this](const MessageBoxRequest &request) {
              messages << request;
              return QMessageBox::Ok;
          })
    {
    }

    // Members are destroyed in reverse order, which would remove m_messageHandler before form;
    // resetting form here first keeps the handler in place while the window closes.
    ~FormFixture() { form.reset(); }

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    // Writes a guide made by fill into the folder and returns its path.
    QString writeGuide(const QString &name, const std::function<void(tstartplanning &)> &fill = {})
    {
        // The default guide's items are removed, so the guide holds only what fill adds.
        auto guide = defaultNewGuide();
        guide->root->children.clear();
        if (fill)
            fill(*guide);
        // Both the name and the path point into the fixture folder.
        guide->fileName = guide->filePath = path(name);
        SilentNotifier silent;
        QString error;
        // A failed save is only warned about, and the path is returned all the same.
        if (!saveGuide(*guide, silent, &error))
            qWarning("%s", qPrintable(error));
        return path(name);
    }

    void start(const QStringList &arguments, QSize size = QSize(1200, 800))
    {
        FormEnvironment environment;
        environment.platform = &platform;
        environment.notifier = &notifier;
        environment.programFolder = folder.path();
        environment.arguments = arguments;
        // The answers are read when the window asks, so a test may change openAnswer or saveAnswer
        // after start.
        environment.chooseGuideToOpen = [this](QWidget *, const QString &) { return openAnswer; };
        environment.chooseGuideToSave = [this](QWidget *, const QString &) {
            ++saveQuestions;
            return saveAnswer;
        };
        // Program lookups always come back empty.
        environment.findProgram = [](const QString &) { return QString(); };
        environment.userSettingsFile = path(QStringLiteral("gebruiker.ini"));
        environment.showHelp = [this](QWidget *) { ++helpRequests; };
        // Runs after the defaults are set, so it can replace any of them.
        if (adjustEnvironment)
            adjustEnvironment(environment);
        form = std::make_unique<TstarterForm>(std::move(environment));
        form->setWindowState(Qt::WindowNoState);
        form->resize(size);
        form->show();
        // When the window never becomes exposed, QVERIFY marks the test failed and returns from
        // start.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    QTreeView *list() const { return form->pages().TreeView2(); }
    GuideModel *model() const { return form->guideModel(); }

    // The index of the first item with that caption, at any level.
    QModelIndex find(const QString &caption) const
    {
        // Searches from the first top-level row through every level for one exact match; value(0)
        // gives an invalid index when there is none.
        return model()
            ->match(model()->index(0, 0), Qt::DisplayRole, caption, 1, Qt::MatchExactly | Qt::MatchRecursive)
            .value(0);
    }

    // A missing caption sets an invalid index.
    void select(const QString &caption) { list()->setCurrentIndex(find(caption)); }
    QString selectedCaption() const
    {
        const tstarter *item = model()->itemAt(list()->currentIndex());
        // A null item gives an empty caption.
        return item ? item->caption : QString();
    }

    void startSelected()
    {
        // Does what a double-click on the list does, then processes pending events so that their
        // effects are visible to the test.
        form->launcher().TreeView2DblClick();
        QCoreApplication::processEvents();
    }

private:
    ScopedMessageBoxHandler m_messageHandler;
};

inline tstarter *addItem(tstartplanning &guide, const QString &caption, qint32 kind, tstarter *parent = nullptr)
{
    // The item goes under parent, or under the guide's root when parent is null; kind is set after
    // it is added.
    tstarter *item = (parent ? parent : guide.root.get())->addChild(newItem(guide, caption));
    item->kind = kind;
    return item;
}

inline tRVF rvfFromHtml(const QString &html)
{
    // Passes the HTML through a QTextDocument so that writeRvf sees the rich text as the editor
    // would hold it.
    QTextDocument document;
    document.setHtml(html);
    return writeRvf(document);
}

} // namespace Lesloper
