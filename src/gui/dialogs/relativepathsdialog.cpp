/*
 * Builds the "Relatieve paden" dialog and applies its choices. The guide's file names are
 * converted as the three name boxes say, and the store-relative choice goes to both the guide and
 * the settings default. When asked, the seven program locations are made relative to the program
 * file and the settings file is written.
 */
#include "dialogs/relativepathsdialog.h"

#include "document/relativepath.h"
#include "document/settings.h"
#include "document/tstartplanning.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

QCheckBox *addBox(const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    // The parent must already have a layout, which is why the constructor creates it before the
    // boxes are added.
    parent->layout()->addWidget(box);
    return box;
}

} // namespace

RelativePathsDialog::RelativePathsDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Relatieve paden"));
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QPlainTextEdit(this);
    explanation->setReadOnly(true);
    explanation->setPlainText(QStringLiteral("Relatieve paden worden gegeven op basis van de map waarin de lesloper "
                                             "staat.\nRelatieve paden maken het gemakkelijker om een lesloper te "
                                             "verplaatsen."));
    // Tall enough for three text lines plus 12 pixels.
    explanation->setFixedHeight(explanation->fontMetrics().lineSpacing() * 3 + 12);
    // Wide enough for the explanation's first line plus 60 pixels, so that line can fit on one
    // row.
    setMinimumWidth(
        explanation->fontMetrics().horizontalAdvance(explanation->toPlainText().section(QLatin1Char('\n'), 0, 0)) + 60);
    layout->addWidget(explanation);
    m_files = addBox(QStringLiteral("Namen bestanden"), this);
    m_settingsFiles = addBox(QStringLiteral("Namen inifiles"), this);
    m_program = addBox(QStringLiteral("Naam extra programma"), this);
    m_programLocations = addBox(QStringLiteral("Plek basis software"), this);
    m_storeRelative = addBox(QStringLiteral("Nieuwe Bestanden relatief bewaren"), this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &RelativePathsDialog::helpRequested);
    layout->addWidget(buttons);
}

void RelativePathsDialog::load(const tstartplanning &guide)
{
    // Only the store-relative box follows the guide; the other four keep their last state.
    m_storeRelative->setChecked(guide.storeRelative);
}

void RelativePathsDialog::apply(tstartplanning &guide, InstallationSettings &settings, const QString &programPath,
                                const QString &iniPath, Notifier &notifier) const
{
    guide.storeRelative = m_storeRelative->isChecked();
    // The choice also becomes the default kept in the settings.
    settings.defaultStoreRelative = guide.storeRelative;
    convertGuide(guide, {m_files->isChecked(), m_settingsFiles->isChecked(), m_program->isChecked()});
    // The settings file is written only on the branch that converts the program locations.
    if (!m_programLocations->isChecked())
        return;
    for (QString *location :
         {&settings.statProgram, &settings.graphProgram, &settings.textEditorProgram, &settings.lessonMakerProgram,
          &settings.mindMapProgram, &settings.mapProgram, &settings.lessonsProgram})
        *location = programLocationRelativeTo(programPath, *location);
    writeSettingsAndUpdatePaths(settings, iniPath, notifier);
}

QString programLocationRelativeTo(const QString &programPath, const QString &location)
{
    // A colon or a leading slash counts as absolute: "C:\Tools\x.exe" and "/usr/bin/x" are made
    // relative, while "tools\x.exe" and an empty location come back unchanged.
    const bool absolute = location.contains(QLatin1Char(':')) || location.startsWith(QLatin1Char('/'));
    return absolute ? makeRelative(programPath, location) : location;
}

} // namespace Lesloper
