/*
 * Copies the chosen parts of another guide file into the current one. copyFromGuide changes the
 * guide's look directly and returns new items. The code then puts the old look back and replays
 * the copy as one macro on the active undo stack: a ChangeLookCommand plus one InsertItemCommand
 * per item. One undo therefore takes back both. Nothing is pushed when no items came and the look
 * is unchanged.
 */
#include "mainwindow/copyfromguidecommand.h"

#include "authoring/itemtreecommands.h"
#include "authoring/lookcommand.h"
#include "dialogs/tkopieerform.h"
#include "document/guidefile.h"
#include "mainwindow/formpages.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/tstarterform.h"
#include "widgets/filenameedit.h"
#include "widgets/guidemodel.h"
#include "widgets/messagebox.h"

#include <QUndoGroup>
#include <QUndoStack>

namespace Lesloper {

namespace {

const QString commandText = QStringLiteral("Kopieer vanaf andere lesloper");

} // namespace

CopyFromGuideCommand::CopyFromGuideCommand(TstarterForm &form, Notifier &notifier, QUndoGroup *history)
    : QObject(&form), m_form(form), m_notifier(notifier), m_history(history)
{
}

void CopyFromGuideCommand::Kopieervanafanderelesloper1Click()
{
    m_form.display().afsluitenstarter();
    m_form.pages().selectTab(FormPages::Page::Build);
    TKopieerform dialog(&m_form);
    dialog.prepareform(m_form.currentGuide().rights);
    dialog.bestandlesloper()->setStartFolderSource([this] { return m_form.currentGuide().folder; });
    if (dialog.exec() != QDialog::Accepted)
        return;
    copyFrom(dialog.fileName(), dialog.choices());
    // Redisplays the guide even when copyFrom stopped early.
    m_form.display().prepareform();
}

void CopyFromGuideCommand::copyFrom(const QString &fileName, const CopyChoices &choices)
{
    const GuideLoadResult loaded = loadGuide(fileName, m_notifier, {m_form.settings().defaultStoreRelative});
    if (!loaded.ok()) {
        messageBox(loaded.error, QString(), MessageType::Error, QMessageBox::Ok);
        return;
    }
    // A file of a later version delivers only the default guide, which is not the file's content.
    if (loaded.newerVersion)
        return;
    tstartplanning &guide = m_form.currentGuide();
    const GuideLook before = lookOf(guide);
    std::vector<std::unique_ptr<tstarter>> items = copyFromGuide(guide, *loaded.guide, choices);
    if (items.empty() && lookOf(guide) == before)
        return;
    // The copy is made on the guide; its history step takes the look back from there.
    const GuideLook after = lookOf(guide);
    // QUndoStack::push runs each command's redo, so the look must be back at its old state for
    // ChangeLookCommand to apply the new one itself.
    applyLook(guide, before);
    QUndoStack *steps = m_history->activeStack();
    steps->beginMacro(commandText);
    steps->push(new ChangeLookCommand(commandText, guide, after, [this] { m_form.display().prepareform(); }));
    GuideModel *model = m_form.guideModel();
    // Rows start at the current count, so the copies are appended in order: with 3 top-level
    // items, two copied ones land at rows 3 and 4.
    int row = model->rowCount();
    for (auto &item : items)
        steps->push(new InsertItemCommand(model, {guide.root.get(), row++}, std::move(item)));
    steps->endMacro();
    // The build tab is selected only when items were added; a look-only copy leaves the tab as it
    // is.
    if (!items.empty())
        m_form.pages().selectTab(FormPages::Page::Build);
}

} // namespace Lesloper
