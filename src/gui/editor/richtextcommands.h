#pragma once

#include <QColor>
#include <QString>
#include <QTextListFormat>

class QImage;
class QTextEdit;

namespace Lesloper {

// Editing commands on the selection (or the caret's paragraph) of a rich-text edit. Each is one undo
// step. Kept apart from the widgets so that the editor component and its tests share them.
namespace RichTextCommands {

void setAlignment(QTextEdit *edit, Qt::Alignment alignment);
// Switches the paragraphs into a list of this style, or out of it when they already are one.
void toggleList(QTextEdit *edit, QTextListFormat::Style style);
void changeIndent(QTextEdit *edit, int steps);
void setLineSpacing(QTextEdit *edit, int percent);
void setParagraphBackground(QTextEdit *edit, const QColor &colour);
// Grows every run of the selection by points, keeping each run's own size; at least 1 point remains.
void growFont(QTextEdit *edit, int points);
// Scales like growFont, by a factor, for the coarse grow and shrink commands.
void scaleFont(QTextEdit *edit, qreal factor);
void toggleUpperCase(QTextEdit *edit);
void insertHorizontalLine(QTextEdit *edit);
void insertPageBreak(QTextEdit *edit);
void removePageBreak(QTextEdit *edit);
// Adds the picture to the document's resources and inserts it at the caret.
void insertImage(QTextEdit *edit, const QImage &image);
// Links the selection, or inserts the address as linked text when nothing is selected.
void insertHyperlink(QTextEdit *edit, const QString &address);
// Searches on from the caret and wraps once at the end; selects the hit.
bool findNext(QTextEdit *edit, const QString &text);
int replaceAll(QTextEdit *edit, const QString &text, const QString &replacement);

} // namespace RichTextCommands

} // namespace Lesloper
