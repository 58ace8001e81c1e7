#pragma once

#include "tools/collectfiles.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Lesloper {

// "Bestanden verzamelen": the folder beside the guide that files from elsewhere are copied into, whether
// linked guides come along ("met gekoppelde leslopers"), and the files that will be copied, so that the
// author sees every file before anything is copied (a guide from elsewhere may name any file of the user).
class CollectFilesDialog : public QDialog
{
    Q_OBJECT

public:
    // filesFor: the files collecting with those options would copy.
    CollectFilesDialog(std::function<QStringList(const CollectOptions &)> filesFor, QWidget *parent = nullptr);

    CollectOptions options() const;
    QPlainTextEdit *fileList() const { return m_files; }

private:
    void showFiles();

    std::function<QStringList(const CollectOptions &)> m_filesFor;
    QLineEdit *m_folder;
    QCheckBox *m_linked;
    QLabel *m_summary;
    QPlainTextEdit *m_files;
    QPushButton *m_collect;
};

} // namespace Lesloper
