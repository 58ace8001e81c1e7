#pragma once

#include <QObject>
#include <QString>

class QPrinter;

namespace Lesloper {

class RichTextEditor;

// The document-file side of the rich-text editor: new, open, save, save as, export as RTF or HTML, insert
// a file, page set-up, print preview and printing. It remembers the document's file name and reports it
// with the modified state, so that the editor window can set its caption.
class RichTextFileActions : public QObject
{
    Q_OBJECT

public:
    explicit RichTextFileActions(RichTextEditor *editor);
    ~RichTextFileActions() override;

    static QString defaultFileName() { return QStringLiteral("Untitled.rvf"); }

    QString fileName() const { return m_fileName; }
    bool hasFileOnDisk() const { return m_onDisk; }
    // Where the file dialogs start when the document has no file yet.
    void setStartFolder(const QString &folder) { m_startFolder = folder; }

    void newDocument();
    bool openDocument();
    bool saveDocument();
    bool saveDocumentAs();
    bool exportDocument();
    void insertFile();
    // Reads an RVF or RTF file into the editor. On failure the editor keeps its document and a Dutch
    // message has been shown.
    bool load(const QString &path);
    // Reads a recovery copy as the document at originalPath (a new document when empty) holding changes:
    // the file there is written only when the author saves.
    bool restore(const QString &copyPath, const QString &originalPath);
    // Writes RTF for a name ending in .rtf, RVF otherwise; atomically.
    bool saveTo(const QString &path);
    // True when the document may be closed: it is unmodified, or the author saved it or chose not to.
    bool mayClose();

    void pageSetup();
    void printPreview();
    void print(bool withDialog);

Q_SIGNALS:
    void documentFileChanged(const QString &fileName, bool modified);

private:
    void setFileName(const QString &fileName, bool onDisk);
    bool readIntoEditor(const QString &path);
    QString startFolder() const;
    void preparePrinter();

    RichTextEditor *m_editor;
    QPrinter *m_printer = nullptr;
    QString m_fileName = defaultFileName();
    QString m_startFolder;
    bool m_onDisk = false;
};

} // namespace Lesloper
