/*
 * Runs the author's guide-wide commands. Each one first commits the page's open edits through
 * GuideDisplay, then shows its dialog, then works on the current guide. Files outside the guide's
 * folder are changed only after changeOutsideFilesToo lists them and the author says yes. The font
 * and background adjustment snapshots the guide's comments, changes them, and pushes a
 * ReplaceCommentsCommand holding that snapshot onto the active undo stack. It also carries the
 * chosen background and font into the shared editor window.
 */
#include "mainwindow/guidetoolcommands.h"

#include "dialogs/fontadjustmentdialog.h"
#include "dialogs/overviewoptionsdialog.h"
#include "dialogs/trichviewform.h"
#include "document/storedcolour.h"
#include "document/tstartplanning.h"
#include "editor/richtexteditor.h"
#include "mainwindow/commentsundo.h"
#include "mainwindow/formpages.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/tstarterform.h"
#include "tools/readonlyfiles.h"
#include "widgets/messagebox.h"

#include <QTextDocument>
#include <QUndoGroup>
#include <QUndoStack>

namespace Lesloper {

namespace {

// A guide received from elsewhere may name any file of the user; its own folder is changed without asking,
// files outside it only after one question that lists them.
bool changeOutsideFilesToo(const QStringList &outside)
{
    // An empty list returns false without a dialog, which callers read as "leave".
    if (outside.isEmpty())
        return false;
    // Example: 25 outside files list the first 20 names and end with "... en nog 5".
    constexpr qsizetype shown = 20;
    QString text = outside.size() == 1
                       ? QStringLiteral("1 bestand staat buiten de map van de lesloper. Ook dat aanpassen?")
                       : QStringLiteral("%1 bestanden staan buiten de map van de lesloper. Ook die aanpassen?")
                             .arg(outside.size());
    text += QStringLiteral("\n\n") + outside.mid(0, shown).join(QLatin1Char('\n'));
    if (outside.size() > shown)
        text += QStringLiteral("\n... en nog %1").arg(outside.size() - shown);
    return messageBox(text, QString(), MessageType::Confirmation, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace

GuideToolCommands::GuideToolCommands(TstarterForm &form, Notifier &notifier, Context context)
    : QObject(&form), m_form(form), m_notifier(notifier), m_context(std::move(context))
{
}

void GuideToolCommands::commitPendingEdits()
{
    // The student page commits through afsluitenstarter2; every other page uses afsluitenstarter.
    if (m_form.pages().shownPage() == FormPages::Page::Student)
        m_form.display().afsluitenstarter2();
    else
        m_form.display().afsluitenstarter();
}

void GuideToolCommands::OverzichtmakenClick()
{
    m_form.display().afsluitenstarter();
    Toverzichtform options(&m_form);
    if (options.exec() != QDialog::Accepted)
        return;
    Trichviewform *window = m_context.newEditorWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    const GuideLoadOptions loadOptions{m_form.settings().defaultStoreRelative};
    if (!writeOverview(m_form.currentGuide(), options.options(), *window->editor()->document(), m_notifier,
                       loadOptions)) {
        // The window was never shown, so it is deleted here; a window that was shown is freed on
        // close through WA_DeleteOnClose.
        delete window;
        return;
    }
    // The overview exists nowhere else: closing the window asks to save it.
    window->editor()->setModified(true);
    window->exec();
}

void GuideToolCommands::Readonly1Click(bool readOnly)
{
    const ReadOnlyTargets targets = readOnlyTargets(m_form.currentGuide());
    // The question comes before any permission changes; "No" drops every outside file and keeps
    // only the inside ones.
    const bool outsideToo = changeOutsideFilesToo(targets.outside);
    // Files whose permissions cannot be changed are passed over, as authors have always had it.
    setFilesReadOnly(targets.inside + (outsideToo ? targets.outside : QStringList()), readOnly);
    messageBox(QStringLiteral("Klaar"), QString(), MessageType::Custom, QMessageBox::Ok);
}

void GuideToolCommands::Aanpassenfontenachtergrond1Click()
{
    commitPendingEdits();
    Taanpassenform dialog(&m_form);
    if (dialog.exec() == QDialog::Accepted) {
        const AdjustSettings settings = dialog.settings();
        tstartplanning &guide = m_form.currentGuide();
        const GuideLoadOptions loadOptions{m_form.settings().defaultStoreRelative};
        // The outside files are asked about before adjustGuideTexts runs, so the answer decides
        // what it may touch.
        const OutsideFiles outside = changeOutsideFilesToo(outsideAdjustedFiles(guide, settings, loadOptions))
                                         ? OutsideFiles::Change
                                         : OutsideFiles::Leave;
        // The comments are captured before adjustGuideTexts changes them; the undo step built from
        // this snapshot is pushed only after the change is made.
        std::vector<CommentState> before = commentsOf(*guide.root);
        const AdjustResult result = adjustGuideTexts(guide, settings, m_notifier, loadOptions, outside);
        m_context.history->activeStack()->push(
            new ReplaceCommentsCommand(QStringLiteral("Aanpassen font en achtergrond"), std::move(before),
                                       [this] { m_form.display().toonstarter(); }));
        RichTextEditor *editor = m_context.editorWindow()->editor();
        // The same colour becomes both the editor's colour for new documents and its current
        // background.
        const QColor background = colourFromStored(settings.backColour, ColourOwner::Document);
        editor->setNewDocumentColour(background);
        editor->setBackgroundColour(background);
        // The window's own documents start in the chosen font; "Kleur font" colours only its texts.
        if (!settings.fontName.isEmpty()) {
            QFont font = editor->document()->defaultFont();
            font.setFamilies({settings.fontName});
            editor->document()->setDefaultFont(font);
        }
        // A font colour of clWindow leaves the editor's text palette as it is.
        if (dialog.fontColour() != clWindow) {
            QPalette palette = editor->palette();
            palette.setColor(QPalette::Text, colourFromStored(dialog.fontColour(), ColourOwner::Document));
            editor->setPalette(palette);
        }
        // The warning comes only after the step is pushed and the editor is updated, so a partly
        // failed adjustment still sits on the undo stack.
        if (!result.ok())
            messageBox(result.message(), QString(), MessageType::Warning, QMessageBox::Ok);
    }
    // Runs whether or not the dialog was accepted, redisplaying the guide after
    // commitPendingEdits.
    m_form.display().toonstarter();
}

} // namespace Lesloper
