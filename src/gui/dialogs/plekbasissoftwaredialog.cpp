/*
 * Edits where the companion programs live and whether the main menu shows. The constructor builds
 * seven labelled location boxes in a form layout. load copies the stored locations into them by
 * position, and store copies them back, writes the settings file and runs the optional file-type
 * registration. autoFill asks the finder to search the disks for programs whose box is empty or
 * names a missing file. Boxes and stored locations pair up by index, so the order of the
 * addLocationBox calls and the order in locations() must stay in step.
 */
#include "dialogs/plekbasissoftwaredialog.h"

#include "dialogs/programsearchdialog.h"
#include "document/settings.h"
#include "widgets/dialogbuttons.h"
#include "widgets/filenameedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

// Box label, the names searched for it in turn; the lesson maker and the text editor are not searched.
const QList<std::pair<QString, QStringList>> &searchedPrograms()
{
    // Each label must match a box made in the constructor, because autoFill looks the box up by
    // label; names are tried in list order, e.g. PLOTTA.EXE before PL.EXE.
    static const QList<std::pair<QString, QStringList>> programs{
        {QStringLiteral("Plotta"), {QStringLiteral("PLOTTA.EXE"), QStringLiteral("PL.EXE")}},
        {QStringLiteral("Tellix"), {QStringLiteral("TELLIX.EXE")}},
        {QStringLiteral("Ideon"), {QStringLiteral("IDEON.exe")}},
        {QStringLiteral("Kaart"), {QStringLiteral("Atlona")}},
        {QStringLiteral("Quizzo"), {QStringLiteral("QUIZZO")}},
    };
    return programs;
}

// The stored locations in the order of the boxes.
QList<QString *> locations(InstallationSettings &settings)
{
    // Index i pairs with the i-th box: Plotta with graphProgram, Tellix with statProgram, Ideon
    // with mindMapProgram, Kaart with mapProgram, Quizzo with lessonsProgram, Quizbouw with
    // lessonMakerProgram, Tekstpen with textEditorProgram.
    return {&settings.graphProgram,   &settings.statProgram,        &settings.mindMapProgram,   &settings.mapProgram,
            &settings.lessonsProgram, &settings.lessonMakerProgram, &settings.textEditorProgram};
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : QDialog(parent), m_showMenu(new QCheckBox(QStringLiteral("Menu Lesloper tonen"), this)),
      m_associations(new QCheckBox(QStringLiteral("Associaties Windows"), this)),
      m_autoFill(new QPushButton(QStringLiteral("Automatisch vullen"), this)), m_finder(interactiveProgramSearch(this))
{
    setObjectName(QStringLiteral("Form3"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Geef de plek aan waar de programma's staan"), this), 1);
    top->addWidget(m_autoFill);
    layout->addLayout(top);
    // The form layout must be the second item of the outer layout, because addLocationBox finds it
    // as itemAt(1).
    layout->addLayout(new QFormLayout);
    addLocationBox(QStringLiteral("Plotta"), QStringLiteral("pl*.exe|pl*.exe"));
    addLocationBox(QStringLiteral("Tellix"), QStringLiteral("tellix.exe|tellix.exe"));
    addLocationBox(QStringLiteral("Ideon"), QStringLiteral("Ideon.exe"));
    addLocationBox(QStringLiteral("Kaart"), QStringLiteral("atlona.exe"));
    addLocationBox(QStringLiteral("Quizzo"), QStringLiteral("quizzo|*.exe"));
    addLocationBox(QStringLiteral("Quizbouw"), QStringLiteral("Quizbouw|*.exe"));
    addLocationBox(QStringLiteral("Tekstpen"), QStringLiteral("tekstpen|*.exe"));
    layout->addWidget(m_showMenu);
    layout->addWidget(m_associations);
    layout->addLayout(cancelOkButtons(*this));
    connect(m_autoFill, &QPushButton::clicked, this, &TForm3::autoFill);
    resize(520, sizeHint().height());
}

void TForm3::addLocationBox(const QString &label, const QString &filter)
{
    auto *box = new FileNameEdit(this);
    box->setObjectName(label);
    box->setFilter(filter);
    box->setDefaultExtension(QStringLiteral("EXE"));
    // The start folder is read only when the box asks for it, so it follows the program folder set
    // by the latest load.
    box->setStartFolderSource([this] { return m_programFolder; });
    qobject_cast<QFormLayout *>(layout()->itemAt(1)->layout())->addRow(label, box);
    m_boxes.append({label, box});
}

FileNameEdit *TForm3::locationBox(const QString &label) const
{
    for (const auto &[boxLabel, box] : m_boxes) {
        if (boxLabel == label)
            return box;
    }
    return nullptr;
}

void TForm3::load(const InstallationSettings &settings, const QString &commandCaption)
{
    m_programFolder = settings.programFolder;
    // locations() needs a non-const settings object, so a copy is taken only to read through it.
    InstallationSettings copy = settings;
    const QList<QString *> stored = locations(copy);
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i].second->setText(*stored[i]);
    m_showMenu->setChecked(settings.showMainMenu);
    QString title = commandCaption;
    // Only the first ampersand, the access-key mark, is dropped: "&Plek basissoftware" becomes
    // "Plek basissoftware".
    if (const qsizetype accessKey = title.indexOf(QLatin1Char('&')); accessKey >= 0)
        title.remove(accessKey, 1);
    setWindowTitle(title);
}

void TForm3::store(InstallationSettings &settings, const QString &iniPath, Notifier &notifier) const
{
    const QList<QString *> stored = locations(settings);
    for (int i = 0; i < m_boxes.size(); ++i)
        *stored[i] = m_boxes[i].second->text();
    settings.showMainMenu = m_showMenu->isChecked();
    // The settings are written before the registration runs. The registration needs both the tick
    // and a callback set through setFileTypeRegistration.
    writeSettingsAndUpdatePaths(settings, iniPath, notifier);
    if (m_associations->isChecked() && m_register)
        m_register();
}

void TForm3::autoFill()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out, including the early return on a cancel.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    for (const auto &[label, names] : searchedPrograms()) {
        FileNameEdit *box = locationBox(label);
        const QString current = box->text();
        // A box is skipped when its text names a file that exists once resolved against the
        // program folder; an empty box or a missing file is searched for.
        if (!current.isEmpty() && QFileInfo::exists(absoluteProgramPath(current, m_programFolder)))
            continue;
        for (const QString &name : names) {
            const std::optional<QString> hit = m_finder(name);
            // No value means the search was cancelled: the whole fill stops, and boxes filled
            // earlier keep their new text.
            if (!hit)
                return;
            // An empty path is a miss, so the next name is tried; the first hit fills the box and
            // ends the search for that label.
            if (!hit->isEmpty()) {
                box->setText(*hit);
                break;
            }
        }
    }
}

void PlekBasissoftware1Click(TForm3 &dialog, InstallationSettings &settings, const QString &commandCaption,
                             const QString &iniPath, Notifier &notifier)
{
    dialog.load(settings, commandCaption);
    // On Cancel nothing is stored, so the settings keep their values.
    if (dialog.exec() == QDialog::Accepted)
        dialog.store(settings, iniPath, notifier);
}

} // namespace Lesloper
