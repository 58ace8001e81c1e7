#pragma once

#include <QString>

class QTextCursor;
class QTextDocument;

namespace Lesloper {

// A picture lives as a resource of the document that read it; a fragment copied into another document, and
// the HTML Qt writes, carry only its internal name, which nothing else can show.

// Inserts the whole source document at the cursor, with the pictures it shows.
void insertDocument(QTextCursor &cursor, const QTextDocument &source);

// The document as HTML that shows its pictures anywhere, as one file: each picture inline as a data
// address, in its own format when browsers show that (JPEG, PNG, GIF), otherwise as PNG.
QString htmlWithPictures(const QTextDocument &document);

} // namespace Lesloper
