/*
 * Asks for an export's format, its target and two ticks, then runs the export and reports on it.
 * The target field starts at a path derived from the guide's file. It follows format changes while
 * it still holds such a derived path. Browsing asks for a folder or for a zip file, depending on
 * the format. Exporterennaarweb1Click needs a saved guide, passes the dialog's options and target
 * to exportGuide, and shows either its error or the files it left out.
 */
#include "dialogs/exportdialog.h"

#include "document/tstartplanning.h"
#include "widgets/dialogbuttons.h"
#include "widgets/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

// The order here is the order in the format box; each entry stores its format as the item's data,
// which options reads back.
const std::pair<ExportFormat, const char *> formatChoices[] = {
    {ExportFormat::Site, "Website (een map om in een browser te openen)"},
    {ExportFormat::ImsContentPackage, "IMS-inhoudspakket (zip)"},
    {ExportFormat::Scorm12, "SCORM 1.2-pakket (zip)"},
    {ExportFormat::Scorm2004, "SCORM 2004-pakket (zip)"},
};

} // namespace

ExportDialog::ExportDialog(const QString &guideFilePath, QWidget *parent)
    : QDialog(parent), m_guideFilePath(guideFilePath), m_format(new QComboBox(this)), m_target(new QLineEdit(this)),
      m_linked(new QCheckBox(QStringLiteral("Gelinkte leslopers meenemen"), this)),
      m_comments(new QCheckBox(QStringLiteral("Teksten bij de items meenemen"), this))
{
    setWindowTitle(QStringLiteral("Exporteren naar web"));
    for (const auto &[format, text] : formatChoices)
        m_format->addItem(QString::fromUtf8(text), int(format));
    // Both ticks start on, so linked guides and item texts go along unless the author unticks
    // them.
    m_linked->setChecked(true);
    m_comments->setChecked(true);
    m_target->setText(defaultTarget(ExportFormat::Site));
    auto *browse = new QPushButton(QStringLiteral("Bladeren..."), this);
    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(m_target, 1);
    targetRow->addWidget(browse);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Formaat:"), m_format);
    form->addRow(QStringLiteral("&Doel:"), targetRow);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_linked);
    layout->addWidget(m_comments);
    layout->addLayout(cancelOkButtons(*this));
    connect(m_format, &QComboBox::currentIndexChanged, this, &ExportDialog::formatChanged);
    connect(browse, &QPushButton::clicked, this, &ExportDialog::browse);
    resize(520, sizeHint().height());
}

ExportOptions ExportDialog::options() const
{
    // The format comes from the current item's data, not its index, so reordering formatChoices
    // keeps options right.
    return {ExportFormat(m_format->currentData().toInt()), m_linked->isChecked(), m_comments->isChecked()};
}

QString ExportDialog::target() const
{
    // Surrounding spaces are dropped; an empty result makes the command do nothing.
    return m_target->text().trimmed();
}

// A target the author did not change follows the format; one typed or chosen stays.
void ExportDialog::formatChanged()
{
    for (const auto &[format, text] : formatChoices) {
        // The current text is checked against the default of every format. A field still showing
        // the site folder after the author picked SCORM 1.2 is therefore replaced by the SCORM 1.2
        // zip name, while any other text stays.
        if (target() == defaultTarget(format)) {
            m_target->setText(defaultTarget(options().format));
            return;
        }
    }
}

void ExportDialog::browse()
{
    // A site needs a folder and a package needs a zip file; the current target is the starting
    // place of both questions, and a cancelled question leaves the field as it was.
    const QString chosen =
        options().format == ExportFormat::Site
            ? QFileDialog::getExistingDirectory(this, QStringLiteral("Map voor de website"), target())
            : QFileDialog::getSaveFileName(this, QStringLiteral("Pakket opslaan"), target(),
                                           QStringLiteral("Zip-bestanden (*.zip)"));
    if (!chosen.isEmpty())
        m_target->setText(QDir::toNativeSeparators(chosen));
}

QString ExportDialog::defaultTarget(ExportFormat format) const
{
    const QFileInfo guide(m_guideFilePath);
    // For a guide at C:/les/rekenen.lsp the stem is C:/les/rekenen, the site target is
    // C:/les/rekenen-web, and a package target is the stem, a dash, the format's name and .zip.
    // completeBaseName keeps inner dots, so a.b.lsp gives a.b.
    const QString stem = guide.path() + u'/' + guide.completeBaseName();
    const QString path = format == ExportFormat::Site ? stem + QStringLiteral("-web")
                                                      : stem + u'-' + exportFormatName(format) + QStringLiteral(".zip");
    return QDir::toNativeSeparators(path);
}

void Exporterennaarweb1Click(const tstartplanning &guide, const GuideLoadOptions &loadOptions, Notifier &notifier,
                             QWidget *parent)
{
    // Targets are derived from the guide's file, so an unsaved guide cannot be exported.
    if (guide.filePath.isEmpty()) {
        messageBox(QStringLiteral("Bewaar het bestand eerst op schijf"), QString(), MessageType::Information,
                   QMessageBox::Ok);
        return;
    }
    ExportDialog dialog(guide.filePath, parent);
    // Cancelling, or accepting with an empty target, ends the command without exporting.
    if (dialog.exec() != QDialog::Accepted || dialog.target().isEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The target is shown with native separators but handed to exportGuide with forward slashes.
    const ExportResult result =
        exportGuide(guide, QDir::fromNativeSeparators(dialog.target()), dialog.options(), notifier, loadOptions);
    // The wait cursor is restored before any message box, whatever result came back.
    QGuiApplication::restoreOverrideCursor();
    if (!result.ok()) {
        messageBox(result.error, QString(), MessageType::Error, QMessageBox::Ok);
        return;
    }
    // At most 20 left-out names are listed; with 25 the list shows 20 and ends with "... en nog
    // 5".
    constexpr qsizetype shown = 20;
    QString text = QStringLiteral("Geëxporteerd naar %1").arg(dialog.target());
    if (!result.leftOut.isEmpty()) {
        text += QStringLiteral("\n\nNiet meegenomen:\n") + result.leftOut.mid(0, shown).join(u'\n');
        if (result.leftOut.size() > shown)
            text += QStringLiteral("\n... en nog %1").arg(result.leftOut.size() - shown);
    }
    // A full export reports as information, and one that left files out reports as a warning.
    messageBox(text, QString(), result.leftOut.isEmpty() ? MessageType::Information : MessageType::Warning,
               QMessageBox::Ok);
}

} // namespace Lesloper
