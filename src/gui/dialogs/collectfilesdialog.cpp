/*
 * Asks where files from outside the guide's folder should be collected and whether linked guides
 * come along, and shows beforehand which files would be copied. The list comes from the function
 * given to the constructor, called with the options as the controls show them at that moment.
 */
#include "dialogs/collectfilesdialog.h"

#include "tools/collectionfolder.h"
#include "widgets/dialogbuttons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

// The folder field starts with the default name of a freshly made CollectOptions.
CollectFilesDialog::CollectFilesDialog(std::function<QStringList(const CollectOptions &)> filesFor, QWidget *parent)
    : QDialog(parent), m_filesFor(std::move(filesFor)), m_folder(new QLineEdit(CollectOptions().folderName, this)),
      m_linked(new QCheckBox(QStringLiteral("met gekoppelde leslopers"), this)), m_summary(new QLabel(this)),
      m_files(new QPlainTextEdit(this)), m_collect(new QPushButton(QStringLiteral("Verzamelen"), this))
{
    setObjectName(QStringLiteral("CollectFilesDialog"));
    setWindowTitle(QStringLiteral("Bestanden verzamelen"));
    m_folder->setObjectName(QStringLiteral("FolderName"));
    m_linked->setObjectName(QStringLiteral("LinkedGuides"));
    m_summary->setWordWrap(true);
    m_files->setObjectName(QStringLiteral("FileList"));
    m_files->setReadOnly(true);
    m_files->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_collect->setObjectName(QStringLiteral("CollectButton"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Map naast de lesloper:"), m_folder);
    layout->addLayout(form);
    layout->addWidget(m_linked);
    layout->addWidget(m_summary);
    layout->addWidget(m_files, 1);
    layout->addLayout(cancelOkButtons(*this, m_collect));
    connect(m_collect, &QPushButton::clicked, this, &QDialog::accept);
    // Only the checkbox recomputes the list; editing the folder name changes just whether
    // Verzamelen can be pressed, as isCollectionFolderName decides.
    connect(m_linked, &QCheckBox::toggled, this, &CollectFilesDialog::showFiles);
    connect(m_folder, &QLineEdit::textChanged, this,
            [this](const QString &name) { m_collect->setEnabled(isCollectionFolderName(name)); });
    resize(640, 360);
    // Fills the summary and the list for the starting options, since no toggle has fired yet.
    showFiles();
}

CollectOptions CollectFilesDialog::options() const
{
    // The folder name as typed and the state of the linked-guides box, in that order.
    return {m_folder->text(), m_linked->isChecked()};
}

void CollectFilesDialog::showFiles()
{
    const QStringList files = m_filesFor(options());
    // An empty list gets a message that nothing needs copying; otherwise the files are listed one
    // path to a line.
    m_summary->setText(files.isEmpty() ? QStringLiteral("Alle bestanden staan al in de map van de lesloper; namen "
                                                        "die alleen hier werken worden relatief gemaakt.")
                                       : QStringLiteral("Deze bestanden buiten de map van de lesloper worden "
                                                        "gekopieerd. Niets wordt verplaatst of verwijderd."));
    m_files->setPlainText(files.join(QLatin1Char('\n')));
}

} // namespace Lesloper
