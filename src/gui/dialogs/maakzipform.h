#pragma once

#include "tools/zipfiles.h"
#include "tools/zipwriter.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace Lesloper {

// "Zip bestand maken": every file the guide packs, one ticked row each, sortable by any column; "Zip"
// packs the ticked ones into the archive and tells how many it packed. Each row carries the index of its
// file, so sorting never moves a tick to another file.
class Tmaakzipform : public QDialog
{
    Q_OBJECT

public:
    // What exec() returns when the author chose "Bestanden verzamelen" instead of zipping.
    static constexpr int CollectRequested = 2;

    explicit Tmaakzipform(QWidget *parent = nullptr);

    // Fills the rows and the labels. Files whose real path lies in the guide's folder or below it are ticked.
    // When files lie outside, a line says how many a colleague would miss and "Bestanden verzamelen" is
    // offered: filesOutside counts them where the caller knows more than the rows show (names the rows
    // leave out); otherwise the unticked rows' files are counted.
    void prepare(std::vector<ZipFileEntry> files, const QString &archivePath, const QString &guideFolder,
                 qsizetype filesOutside = -1);
    // The files of the ticked rows, in the order the rows are shown.
    std::vector<ArchiveMember> tickedMembers() const;

    QTreeWidget *ListView1() const { return m_list; }

private:
    void showOutsideWarning(qsizetype filesOutside);
    void OKBtnClick();

    QLabel *m_label;
    QLabel *m_outsideWarning;
    QTreeWidget *m_list;
    QPushButton *m_collect;
    std::vector<ZipFileEntry> m_files;
    QString m_archivePath;
    QString m_guideFolder;
};

} // namespace Lesloper
