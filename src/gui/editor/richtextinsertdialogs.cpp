/*
 * Four insert commands, each opening a small dialog and acting on the given text edit only after
 * the author confirms. Tables go through TableSizeDialog to RichTextTables, pictures and links go
 * to RichTextCommands, and a symbol is typed in as plain text.
 */
#include "editor/richtextinsertdialogs.h"

#include "editor/richtextcommands.h"
#include "editor/richtexttables.h"
#include "editor/tablesizedialog.h"
#include "widgets/asktext.h"

#include <QFileDialog>
#include <QImage>
#include <QTextEdit>

namespace Lesloper::RichTextInsertDialogs {

void insertTable(QTextEdit *edit, QWidget *parent)
{
    TableSizeDialog dialog(parent);
    if (dialog.exec() == QDialog::Accepted)
        RichTextTables::insertTable(edit, dialog.rows(), dialog.columns());
}

void insertPicture(QTextEdit *edit, QWidget *parent, const QString &startFolder)
{
    // The filter lists upper-case and lower-case suffixes, so pictures show under either spelling
    // on file systems that tell case apart.
    const QString file = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Invoegen illustratie"), startFolder,
        QStringLiteral("Illustraties (*.bmp *.jpg *.jpeg *.png *.gif *.BMP *.JPG *.JPEG *.PNG *.GIF)"));
    if (!file.isEmpty())
        RichTextCommands::insertImage(edit, QImage(file));
}

void insertHyperlink(QTextEdit *edit)
{
    // The variable starts as the link under the caret, or empty when there is none, and askText,
    // which takes it by reference, leaves the author's answer in it.
    QString address = edit->currentCharFormat().anchorHref();
    if (askText(QStringLiteral("Invoegen Hyperlink"), QStringLiteral("Adres"), address))
        RichTextCommands::insertHyperlink(edit, address);
}

void insertSymbol(QTextEdit *edit)
{
    QString symbol;
    // The answer goes in as plain text at the caret; an empty answer inserts nothing.
    if (askText(QStringLiteral("Symbool"), QStringLiteral("Teken"), symbol))
        edit->insertPlainText(symbol);
}

} // namespace Lesloper::RichTextInsertDialogs
