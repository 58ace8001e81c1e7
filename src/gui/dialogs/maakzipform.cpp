/*
 * Lists the files a guide would pack, lets the author tick or untick them, and writes the ticked
 * ones to a zip. prepare must run before exec: it stores the entries, fills one row per entry with
 * the entry's index in a data role, and sets up the warning and the collect button for files
 * outside the guide's folder. tickedMembers maps ticked rows back to entries by that index, and
 * OKBtnClick writes them with writeZipArchive. "Bestanden verzamelen" instead closes the dialog
 * with CollectRequested and leaves the collecting to the caller.
 */
#include "dialogs/maakzipform.h"

#include "document/datetimevalue.h"
#include "widgets/dialogbuttons.h"
#include "widgets/messagebox.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

enum Column { nameColumn, folderColumn, dateColumn, sizeColumn };

// The file index is kept on the name column, and the sort keys on the date and size columns.
constexpr int fileIndexRole = Qt::UserRole;
constexpr int sortKeyRole = Qt::UserRole + 1;

// Dates and sizes sort by their values, not by how they are written.
class FileRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // On the date and size columns rows compare by their stored numbers, so a size of 900 sorts
    // before 1200 although "1200" comes first as text; other columns use the default text
    // comparison.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // A row not yet in a tree sorts as if by name.
        const int column = treeWidget() ? treeWidget()->sortColumn() : nameColumn;
        if (column == dateColumn || column == sizeColumn)
            return data(column, sortKeyRole).toDouble() < other.data(column, sortKeyRole).toDouble();
        return QTreeWidgetItem::operator<(other);
    }
};

} // namespace

Tmaakzipform::Tmaakzipform(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("maakzipform"));
    setWindowTitle(QStringLiteral("Zip bestand maken"));
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(m_label);
    m_outsideWarning = new QLabel(this);
    m_outsideWarning->setObjectName(QStringLiteral("OutsideWarning"));
    m_outsideWarning->setWordWrap(true);
    m_outsideWarning->hide();
    layout->addWidget(m_outsideWarning);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {QStringLiteral("Bestand"), QStringLiteral("Pad"), QStringLiteral("Datum"), QStringLiteral("Omvang")});
    m_list->setSortingEnabled(true);
    // Rows start sorted by file name, ascending.
    m_list->sortByColumn(nameColumn, Qt::AscendingOrder);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list);
    m_collect = new QPushButton(QStringLiteral("Bestanden verzamelen"), this);
    m_collect->setObjectName(QStringLiteral("CollectButton"));
    m_collect->hide();
    // The custom result 2 differs from Accepted and Rejected, so the caller can tell a collect
    // request from zipping or cancelling.
    connect(m_collect, &QPushButton::clicked, this, [this] { done(CollectRequested); });
    layout->addWidget(m_collect, 0, Qt::AlignLeft);
    auto *zip = new QPushButton(QStringLiteral("Zip"), this);
    zip->setObjectName(QStringLiteral("OKBtn"));
    connect(zip, &QPushButton::clicked, this, &Tmaakzipform::OKBtnClick);
    // "Help" does nothing here, as it never did; it is not a fault to mend.
    layout->addLayout(cancelOkButtons(*this, zip, new QPushButton(QStringLiteral("Help"), this)));
    resize(640, 420);
}

void Tmaakzipform::prepare(std::vector<ZipFileEntry> files, const QString &archivePath, const QString &guideFolder,
                           qsizetype filesOutside)
{
    m_files = std::move(files);
    m_archivePath = archivePath;
    m_guideFolder = guideFolder;
    // A second prepare replaces the rows and entries of the first.
    m_list->clear();
    // Sorting is off while rows go in and is turned on again after the loop, which sorts the
    // filled list once by the chosen column.
    m_list->setSortingEnabled(false);
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        const tbestand &reference = m_files[i].reference;
        const QDateTime date = fromDateTimeValue(reference.refDate);
        auto *row = new FileRow(m_list, {reference.refName, reference.refFolder,
                                         QLocale::system().toString(date.date(), QLocale::ShortFormat),
                                         QString::number(reference.refSize)});
        // tickedMembers reads this index back with toULongLong, so it must stay a valid position
        // in m_files; prepare sets the rows and m_files together.
        row->setData(nameColumn, fileIndexRole, qulonglong(i));
        // The date sorts on its raw stored value, while its text shows only the system's short
        // date.
        row->setData(dateColumn, sortKeyRole, reference.refDate);
        row->setData(sizeColumn, sortKeyRole, double(reference.refSize));
        row->setTextAlignment(dateColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(sizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        // Only files inside the guide's folder start ticked.
        row->setCheckState(nameColumn, m_files[i].insideFolder ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setSortingEnabled(true);
    m_label->setText(
        QStringLiteral("Het Zip bestand %1 zal worden aangemaakt.").arg(QDir::toNativeSeparators(archivePath)));
    showOutsideWarning(filesOutside);
}

// A received guide, or a link in its folder, may name private files of the user: they are never packed
// unless someone ticks them knowingly. Collecting copies them beside the guide, where they are packed.
void Tmaakzipform::showOutsideWarning(qsizetype filesOutside)
{
    // A negative count, the default, means the caller gave none; then the distinct source paths of
    // entries outside the folder are counted, so two rows for one file count as 1.
    if (filesOutside < 0) {
        QSet<QString> outside;
        for (const ZipFileEntry &file : m_files) {
            if (!file.insideFolder)
                outside.insert(file.sourcePath);
        }
        filesOutside = outside.size();
    }
    const QString text =
        filesOutside == 1
            ? QStringLiteral("1 bestand buiten de map van de lesloper: op een andere computer ontbreekt het\nHet is "
                             "niet aangevinkt; \"Bestanden verzamelen\" kopieert het naar een map naast de lesloper.")
            : QStringLiteral("%1 bestanden buiten de map van de lesloper: op een andere computer ontbreken ze\nZe "
                             "zijn niet aangevinkt; \"Bestanden verzamelen\" kopieert ze naar een map naast de "
                             "lesloper.")
                  .arg(filesOutside);
    m_outsideWarning->setText(text);
    // With no files outside, both the warning and the collect button are hidden.
    m_outsideWarning->setVisible(filesOutside > 0);
    m_collect->setVisible(filesOutside > 0);
}

std::vector<ArchiveMember> Tmaakzipform::tickedMembers() const
{
    std::vector<ArchiveMember> members;
    // Rows are walked in their shown order, which becomes the order of the returned members.
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = m_list->topLevelItem(row);
        if (item->checkState(nameColumn) != Qt::Checked)
            continue;
        const QString &source = m_files.at(item->data(nameColumn, fileIndexRole).toULongLong()).sourcePath;
        // The name inside the archive comes from archiveEntryName with the guide's folder.
        members.push_back({source, archiveEntryName(source, m_guideFolder)});
    }
    return members;
}

void Tmaakzipform::OKBtnClick()
{
    const ZipWriteResult result = writeZipArchive(m_archivePath, tickedMembers());
    if (result.ok()) {
        messageBox(QStringLiteral("Aantal gezipte bestanden %1").arg(result.zippedFiles), QString(),
                   MessageType::Information, QMessageBox::Ok);
    } else {
        messageBox(result.error, QString(), MessageType::Error, QMessageBox::Ok);
    }
    // The dialog closes as accepted after the message, whether writing succeeded or not.
    accept();
}

} // namespace Lesloper
