/*
 * Collects the settings for restyling many texts of a guide at once. Four ticks choose which kinds
 * of text take part, and a font name and a background colour go with them. settings returns all of
 * these together, while fontColour returns the font colour apart. The widgets are read only when
 * asked, and the dialog changes nothing itself.
 */
#include "dialogs/fontadjustmentdialog.h"

#include "dialogs/optionticks.h"
#include "dialogs/storedcolourbutton.h"
#include "widgets/dialogbuttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

// The first item of the font box, standing for no font choice; settings turns it into an empty
// name.
const QString noFont = QStringLiteral("None");

} // namespace

Taanpassenform::Taanpassenform(QWidget *parent)
    : QDialog(parent), m_font(new QComboBox(this)), m_fontColour(new StoredColourButton(clWindow, this)),
      m_background(new StoredColourButton(clWindow, this))
{
    setObjectName(QStringLiteral("aanpassenform"));
    setWindowTitle(QStringLiteral("Aanpassen font en achtergrond"));
    // The layout must exist before addBoldHeading and addTick, which add to the dialog's own
    // layout.
    auto *layout = new QVBoxLayout(this);
    addBoldHeading(this, QStringLiteral("Teksten"));
    m_comments = addTick(this, QStringLiteral("CheckBox1"), QStringLiteral("Tekstvenster"), true);
    m_lessons = addTick(this, QStringLiteral("CheckBox2"), QStringLiteral("Quizzo"), false);
    m_onTopFiles = addTick(this, QStringLiteral("CheckBox3"), QStringLiteral("On-top teksten"), true);
    m_linkedGuides = addTick(this, QStringLiteral("CheckBox4"), QStringLiteral("Gelinkte leslopers"), false);

    m_font->setObjectName(QStringLiteral("ComboBox1"));
    // The box is editable so a font name can be typed, but NoInsert keeps typed names out of the
    // item list.
    m_font->setEditable(true);
    m_font->setInsertPolicy(QComboBox::NoInsert);
    m_font->addItem(noFont);
    m_font->addItems(QFontDatabase::families());
    // Index 0 is "None", so the dialog starts with no font change.
    m_font->setCurrentIndex(0);
    m_fontColour->setObjectName(QStringLiteral("RVColorCombo1"));
    m_background->setObjectName(QStringLiteral("cmbColor"));
    auto *choices = new QFormLayout;
    choices->addRow(QStringLiteral("Font"), m_font);
    choices->addRow(QStringLiteral("Kleur font"), m_fontColour);
    choices->addRow(QStringLiteral("Achtergrondkleur"), m_background);
    layout->addLayout(choices);

    layout->addLayout(cancelOkButtons(*this));
    resize(390, 247);
}

AdjustSettings Taanpassenform::settings() const
{
    AdjustSettings settings;
    settings.doComments = m_comments->isChecked();
    settings.doLessons = m_lessons->isChecked();
    settings.doOnTopFiles = m_onTopFiles->isChecked();
    settings.doLinkedGuides = m_linkedGuides->isChecked();
    const QString font = m_font->currentText().trimmed();
    // A chosen or typed "None", after trimming, gives an empty font name; any other text is passed
    // on as typed, even one that is no installed family.
    settings.fontName = font == noFont ? QString() : font;
    settings.backColour = m_background->colour();
    return settings;
}

Colour Taanpassenform::fontColour() const
{
    return m_fontColour->colour();
}

} // namespace Lesloper
