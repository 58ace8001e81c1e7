/*
 * Carries the editor's document to and from files and the printer. The document's identity is the
 * pair m_fileName and m_onDisk, which change only through setFileName; each change emits
 * documentFileChanged together with the editor's modified state. The constructor forwards each
 * modificationChanged from the editor with the same name, so listeners always get the name and the
 * state together. Opening and restoring go through readIntoEditor, which tells the format from the
 * bytes, while saving picks RTF or RVF by the name's suffix and writes atomically. The printer is
 * made on first use and kept, so its settings carry over from one job to the next.
 */
#include "editor/richtextfileactions.h"

#include "document/atomicsave.h"
#include "editor/richtextarea.h"
#include "editor/richtexteditor.h"
#include "richtext/pictureresources.h"
#include "richtext/richtext.h"
#include "widgets/filefilter.h"
#include "widgets/messagebox.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

namespace Lesloper {

namespace {

// Filters are written as pipe-separated description|pattern pairs and go through qtFileFilter
// before a dialog sees them.
const auto rvfFilter = QStringLiteral("RichView Files (*.rvf)|*.rvf");
const auto openFilter = QStringLiteral("RichView Files (*.rvf)|*.rvf|RTF (*.rtf)|*.rtf");
// This margin is set on all four sides only when the printer is first made, so a margin the author
// later picks in page set-up is kept.
constexpr qreal printMarginMillimetres = 20;

// The check ignores case, so "Notes.RTF" counts as RTF; only the suffix decides, not the content.
bool isRtfName(const QString &path)
{
    return path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
}

void showError(const QString &text)
{
    messageBox(text, QString(), MessageType::Error, QMessageBox::Ok);
}

} // namespace

RichTextFileActions::RichTextFileActions(RichTextEditor *editor) : QObject(editor), m_editor(editor)
{
    // Only the modified flag changes here, yet the signal carries the name as well, so a caption
    // can be rebuilt from this one emission.
    connect(editor, &RichTextEditor::modificationChanged, this,
            [this](bool modified) { Q_EMIT documentFileChanged(m_fileName, modified); });
}

RichTextFileActions::~RichTextFileActions()
{
    delete m_printer;
}

void RichTextFileActions::setFileName(const QString &fileName, bool onDisk)
{
    m_fileName = fileName;
    m_onDisk = onDisk;
    // The modified state is read from the editor and not kept here, so the report always matches
    // the editor's own flag.
    Q_EMIT documentFileChanged(m_fileName, m_editor->isModified());
}

QString RichTextFileActions::startFolder() const
{
    // A document read from or saved to disk starts the dialogs in its own folder; a new or
    // restored-as-new one uses the folder given to setStartFolder.
    return m_onDisk ? QFileInfo(m_fileName).absolutePath() : m_startFolder;
}

void RichTextFileActions::newDocument()
{
    m_editor->newDocument();
    // The editor is cleared first; the name then resets to Untitled.rvf with no file behind it, so
    // a later Save asks for a name.
    setFileName(defaultFileName(), false);
}

bool RichTextFileActions::openDocument()
{
    // The author can cancel here, or the save of the current changes can fail; in both cases
    // nothing is opened.
    if (!mayClose())
        return false;
    const QString path =
        QFileDialog::getOpenFileName(m_editor, QStringLiteral("Open"), startFolder(), qtFileFilter(openFilter));
    // An empty path means the dialog was cancelled, and the current document stays.
    return !path.isEmpty() && load(path);
}

bool RichTextFileActions::load(const QString &path)
{
    if (!readIntoEditor(path))
        return false;
    // The path is stored absolute, so a relative "notes.rvf" becomes a full path and startFolder
    // yields its folder.
    setFileName(QFileInfo(path).absoluteFilePath(), true);
    return true;
}

bool RichTextFileActions::restore(const QString &copyPath, const QString &originalPath)
{
    if (!readIntoEditor(copyPath))
        return false;
    // This is set after the load because loadBlock leaves the editor unmodified, and the recovered
    // changes must still prompt on close.
    m_editor->setModified(true);
    // With no original the copy becomes an untitled new document; otherwise it takes the
    // original's name, and the file there stays untouched until saved.
    if (originalPath.isEmpty())
        setFileName(defaultFileName(), false);
    else
        setFileName(QFileInfo(originalPath).absoluteFilePath(), true);
    return true;
}

bool RichTextFileActions::readIntoEditor(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showError(
            QStringLiteral("Kan bestand %1 niet openen: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    const QByteArray block = file.readAll();
    // The format comes from the bytes, so an RTF file with an .rvf name still loads as RTF.
    const RichTextFormat format = detectRichTextFormat(block);
    if (format == RichTextFormat::Unknown) {
        showError(QStringLiteral("Bestand %1 is geen RVF- of RTF-document.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // This line is reached only with a known format, and the old document is replaced here and not
    // before, so both failures above leave it as it was.
    m_editor->loadBlock(block, format == RichTextFormat::Rtf);
    return true;
}

bool RichTextFileActions::saveDocument()
{
    // A document with no file on disk, including a restored copy with no original, goes through
    // Save As.
    return m_onDisk ? saveTo(m_fileName) : saveDocumentAs();
}

bool RichTextFileActions::saveDocumentAs()
{
    QFileDialog dialog(m_editor, QStringLiteral("Opslaan als"), startFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(qtFileFilter(rvfFilter));
    dialog.setDefaultSuffix(QStringLiteral("rvf"));
    // The dialog offers the current name without its folder, e.g. Untitled.rvf for a new document.
    dialog.selectFile(QFileInfo(m_fileName).fileName());
    // Cancelling or selecting nothing returns false, and mayClose passes that on, so closing is
    // abandoned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return saveTo(dialog.selectedFiles().constFirst());
}

bool RichTextFileActions::saveTo(const QString &path)
{
    QString error;
    // The content is written in the format the chosen name implies, so a name ending in .rtf makes
    // an RTF file; later opens still detect the format by content.
    const QByteArray content = isRtfName(path) ? writeRtf(*m_editor->document()) : m_editor->rvfBlock();
    if (!writeFileAtomically(path, content, &error)) {
        showError(error);
        return false;
    }
    // The modified flag is cleared only after a successful write, and before setFileName, so the
    // signal emitted there carries modified false.
    m_editor->setModified(false);
    setFileName(QFileInfo(path).absoluteFilePath(), true);
    return true;
}

bool RichTextFileActions::exportDocument()
{
    QFileDialog dialog(m_editor, QStringLiteral("Exporteer"), startFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("RTF (*.rtf)"), QStringLiteral("HTML (*.htm *.html)")});
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    // completeBaseName drops the suffix, so Notes.rvf is offered as Notes; the default suffix rtf
    // is added when the author types none.
    dialog.selectFile(QFileInfo(m_fileName).completeBaseName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString path = dialog.selectedFiles().constFirst();
    // Any name not ending in .htm or .html is written as RTF.
    const bool html = path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
                      path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
    QString error;
    const QByteArray content =
        html ? htmlWithPictures(*m_editor->document()).toUtf8() : writeRtf(*m_editor->document());
    if (!writeFileAtomically(path, content, &error)) {
        showError(error);
        return false;
    }
    // Exporting leaves the file name and the modified state alone; the document still belongs to
    // its own file.
    return true;
}

void RichTextFileActions::insertFile()
{
    const QString path = QFileDialog::getOpenFileName(m_editor, QStringLiteral("Invoegen Bestand"), startFolder(),
                                                      qtFileFilter(openFilter));
    QFile file(path);
    // A cancelled dialog or an unreadable file inserts nothing and shows no message, unlike load.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    // The file is read into a separate document first and then put in at the caret, so the
    // editor's current content is kept.
    QTextDocument inserted;
    readRichText(file.readAll(), inserted);
    QTextCursor cursor = m_editor->editor()->textCursor();
    insertDocument(cursor, inserted);
}

bool RichTextFileActions::mayClose()
{
    if (!m_editor->isModified())
        return true;
    const auto answer =
        messageBox(QStringLiteral("Wijzigingen in %1 bewaren?").arg(QFileInfo(m_fileName).fileName()), QString(),
                   MessageType::Confirmation, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes saves, which may itself ask for a name and can fail or be cancelled; No allows closing;
    // any other answer returns false.
    if (answer == QMessageBox::Yes)
        return saveDocument();
    return answer == QMessageBox::No;
}

void RichTextFileActions::preparePrinter()
{
    // The printer is made once and deleted only in the destructor, so settings from page set-up
    // and the print dialog last between jobs.
    if (!m_printer) {
        m_printer = new QPrinter(QPrinter::HighResolution);
        m_printer->setPageMargins(
            QMarginsF(printMarginMillimetres, printMarginMillimetres, printMarginMillimetres, printMarginMillimetres),
            QPageLayout::Millimeter);
    }
    // The name is refreshed on every use because the document's file name can change between jobs;
    // it becomes the print job's name.
    m_printer->setDocName(QFileInfo(m_fileName).fileName());
}

void RichTextFileActions::pageSetup()
{
    preparePrinter();
    QPageSetupDialog(m_printer, m_editor).exec();
}

void RichTextFileActions::printPreview()
{
    preparePrinter();
    QPrintPreviewDialog preview(m_printer, m_editor);
    // The preview emits this whenever it needs its pages, so the document is printed afresh into
    // the printer the preview supplies.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *printer) { m_editor->document()->print(printer); });
    preview.exec();
}

void RichTextFileActions::print(bool withDialog)
{
    preparePrinter();
    // Without the dialog the last settings are used; cancelling the dialog prints nothing.
    if (withDialog && QPrintDialog(m_printer, m_editor).exec() != QDialog::Accepted)
        return;
    m_editor->document()->print(m_printer);
}

} // namespace Lesloper
