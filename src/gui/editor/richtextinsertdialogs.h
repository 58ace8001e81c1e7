#pragma once

#include <QString>

class QTextEdit;
class QWidget;

namespace Lesloper {

// The insert commands of the rich-text editor that ask the author something first. Each inserts at the
// caret, and does nothing when the author cancels.
namespace RichTextInsertDialogs {

void insertTable(QTextEdit *edit, QWidget *parent);
void insertPicture(QTextEdit *edit, QWidget *parent, const QString &startFolder);
// Starts from the link under the caret.
void insertHyperlink(QTextEdit *edit);
void insertSymbol(QTextEdit *edit);

} // namespace RichTextInsertDialogs

} // namespace Lesloper
