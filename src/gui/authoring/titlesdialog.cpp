/*
 * Builds the "Titels en Vormgeving" dialog, which edits a copy of a guide's look. The header page
 * holds title lines, the clock and the header pictures; the items page holds list titles, colours
 * and the background; a foot holds the update address and validity date. load copies the look,
 * fills the controls and enables them by the rights. Font, colour and picture buttons change the
 * copy at once, while texts, check boxes and the date are read only when look() builds the result.
 * Every control made through nameControl is matched against one table of restrictions, which
 * verwerkrechten then applies.
 */
#include "authoring/titlesdialog.h"

#include "authoring/backgroundpreview.h"
#include "document/datetimevalue.h"
#include "widgets/analogclock.h"
#include "widgets/dialogbuttons.h"
#include "widgets/guidechoosers.h"
#include "widgets/guidestyle.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace Lesloper {

namespace {

// The dialog opens on ITEMS, the second tab added.
constexpr int itemsPage = 1;

// Which controls each restriction governs; the subtitle font and the validity date answer to none.
const std::pair<Right, const char *> governedControls[] = {
    {allowHeaderLayout, "BitBtn2"},
    {allowHeaderLayout, "SpeedButton1"},
    {allowHeaderLayout, "SpeedButton2"},
    {allowHeaderLayout, "SpeedButton3"},
    {allowHeaderLayout, "CheckBox1"},
    {allowHeaderPictures, "BitBtn1"},
    {allowHeaderPictures, "Button1"},
    {allowHeaderPictures, "SpeedButton7"},
    {allowHeaderPictures, "Button2"},
    {allowHeaderPictures, "SpeedButton8"},
    {allowHeaderPictures, "Button3"},
    {allowHeaderPictures, "CheckBox2"},
    {allowHeaderPictures, "BitBtn6"},
    {allowHeaderPictures, "BitBtn7"},
    {allowHeaderPictures, "BitBtn8"},
    {allowHeaderTexts, "Edit1"},
    {allowHeaderTexts, "Edit2"},
    {allowHeaderTexts, "Edit6"},
    {allowUpdateAddress, "Edit5"},
    {allowListTitles, "Edit3"},
    {allowListTitles, "Edit4"},
    {allowListTitleLayout, "SpeedButton5"},
    {allowListTitleLayout, "BitBtn4"},
    {allowListTitleLayout, "BitBtn3"},
    {allowListTitleLayout, "SpeedButton9"},
    {allowBackground, "BitBtn5"},
    {allowBackground, "Button4"},
    {allowListLayout, "SpeedButton6"},
};

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Removes the space character only, not tabs or other white space. For example, "a .nl/ b" becomes
// "a.nl/b".
QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

TForm2::TForm2(GuideChoosers &choosers, QWidget *parent)
    : QDialog(parent), m_choosers(choosers), m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Titels en Vormgeving"));
    // Set on the dialog, this font is inherited by every control inside it.
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(648, 503);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->addTab(setupHeaderPage(), QStringLiteral("KOP"));
    m_pages->addTab(setupItemsPage(), QStringLiteral("ITEMS"));
    m_pages->setCurrentIndex(itemsPage);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(setupFoot());
}

QWidget *TForm2::setupHeaderPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    // The titles group spans both columns of the first row; the clock and header background groups
    // share the second row.
    layout->addWidget(setupTitlesGroup(), 0, 0, 1, 2);
    layout->addWidget(setupClockGroup(), 1, 0);
    layout->addWidget(setupHeaderBackgroundGroup(), 1, 1);
    return page;
}

QGroupBox *TForm2::setupTitlesGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Titels"), this);
    auto *layout = new QGridLayout(group);
    m_centreLines = new QCheckBox(QStringLiteral("Teksten centreren in kop"), group);
    nameControl(m_centreLines, QStringLiteral("CheckBox1"));
    layout->addWidget(m_centreLines, 0, 1);
    // For each title line: its label, the name of its edit, the name of its font button, and the
    // look field that button edits.
    const std::tuple<const char *, const char *, const char *, FontRecord GuideLook::*> lines[] = {
        {"Eerste regel", "Edit1", "SpeedButton1", &GuideLook::line1Font},
        {"Tweede regel", "Edit2", "SpeedButton2", &GuideLook::line2Font},
        {"Derde regel", "Edit6", "SpeedButton3", &GuideLook::line3Font},
    };
    for (int row = 0; row < 3; ++row) {
        const auto &[label, edit, button, font] = lines[row];
        // Rows start at 1 because the centring check box takes row 0.
        m_lineEdits[row] = lineEdit(QLatin1String(edit), group);
        layout->addWidget(boldLabel(QString::fromUtf8(label), group), row + 1, 0);
        layout->addWidget(m_lineEdits[row], row + 1, 1);
        layout->addWidget(fontButton(QLatin1String(button), font), row + 1, 2);
    }
    return group;
}

QGroupBox *TForm2::setupClockGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Klok"), this);
    auto *layout = new QGridLayout(group);
    m_clock = new AnalogClock(group);
    m_clock->setObjectName(QStringLiteral("LMDClock1"));
    m_clock->setFixedSize(110, 110);
    // The clock takes rows 0 to 2 of column 0, beside the three hand colour buttons, and the check
    // box goes under both columns.
    layout->addWidget(m_clock, 0, 0, 3, 1);
    layout->addWidget(
        colourButton(QStringLiteral("BitBtn6"), QStringLiteral("Kleur\r\nurenwijzer"), &GuideLook::hourHandColour), 0,
        1);
    layout->addWidget(
        colourButton(QStringLiteral("BitBtn7"), QStringLiteral("Kleur\r\nminutenwijzer"), &GuideLook::minuteHandColour),
        1, 1);
    layout->addWidget(colourButton(QStringLiteral("BitBtn8"), QStringLiteral("Kleur\r\nsecondenwijzer"),
                                   &GuideLook::secondHandColour),
                      2, 1);
    m_showClock = new QCheckBox(QStringLiteral("Toon klok"), group);
    nameControl(m_showClock, QStringLiteral("CheckBox2"));
    layout->addWidget(m_showClock, 3, 0, 1, 2);
    return group;
}

QGroupBox *TForm2::setupHeaderBackgroundGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Achtergrond"), this);
    auto *layout = new QGridLayout(group);
    m_headerSwatch = swatch(QStringLiteral("Shape1"));
    layout->addWidget(colourButton(QStringLiteral("BitBtn2"), QStringLiteral("Kleur\r\nkop"), &GuideLook::headerColour),
                      0, 0);
    layout->addWidget(m_headerSwatch, 0, 1);
    // For each header picture place: the names and texts of its choose and remove buttons.
    // removeButton registers the remove button under that place.
    const std::tuple<const char *, const char *, const char *, const char *, PicturePlace> places[] = {
        {"BitBtn1", "Beeld\r\nLinks", "Button1", "Verwijder Links", PicturePlace::Left},
        {"SpeedButton7", "Beeld\r\nMidden", "Button2", "Verwijder Midden", PicturePlace::Middle},
        {"SpeedButton8", "Beeld\r\nRechts", "Button3", "Verwijder Rechts", PicturePlace::Right},
    };
    for (int row = 0; row < 3; ++row) {
        const auto &[button, text, remove, removeText, place] = places[row];
        layout->addWidget(pictureButton(QLatin1String(button), QString::fromUtf8(text), place), row + 1, 0);
        layout->addWidget(removeButton(QLatin1String(remove), QString::fromUtf8(removeText), place), row + 1, 1);
    }
    return group;
}

QWidget *TForm2::setupItemsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    layout->addWidget(setupListTitlesGroup(), 0, 0);
    layout->addWidget(setupListGroup(), 1, 0);
    layout->addWidget(setupBackgroundGroup(), 0, 1);
    layout->addWidget(setupCommentTitleGroup(), 1, 1);
    return page;
}

QGroupBox *TForm2::setupListTitlesGroup()
{
    auto *group = new QGroupBox(QStringLiteral("KOP inhoudsopgave"), this);
    auto *layout = new QGridLayout(group);
    m_listTitle = lineEdit(QStringLiteral("Edit4"), group);
    m_listSubtitle = lineEdit(QStringLiteral("Edit3"), group);
    layout->addWidget(boldLabel(QStringLiteral("Titel"), group), 0, 0);
    layout->addWidget(m_listTitle, 0, 1);
    layout->addWidget(fontButton(QStringLiteral("SpeedButton5"), &GuideLook::listTitleFont), 0, 2);
    layout->addWidget(boldLabel(QStringLiteral("Subtitel"), group), 1, 0);
    layout->addWidget(m_listSubtitle, 1, 1);
    layout->addWidget(fontButton(QStringLiteral("SpeedButton4"), &GuideLook::listSubtitleFont), 1, 2);
    m_titleSwatch = swatch(QStringLiteral("Shape3"));
    layout->addWidget(
        colourButton(QStringLiteral("BitBtn4"), QStringLiteral("Achtergrond\r\nkleur"), &GuideLook::titleBackColour), 2,
        0);
    layout->addWidget(m_titleSwatch, 2, 1, Qt::AlignLeft);
    return group;
}

QGroupBox *TForm2::setupListGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Items inhoudsopgave"), this);
    auto *layout = new QGridLayout(group);
    layout->addWidget(boldLabel(QStringLiteral("Tekst font en kleur"), group), 0, 0);
    layout->addWidget(fontButton(QStringLiteral("SpeedButton6"), &GuideLook::itemListFont), 0, 1);
    m_listSwatch = swatch(QStringLiteral("Shape2"));
    layout->addWidget(
        colourButton(QStringLiteral("BitBtn3"), QStringLiteral("Achtergrond\r\nkleur"), &GuideLook::listColour), 1, 0);
    layout->addWidget(m_listSwatch, 1, 1, Qt::AlignLeft);
    layout->setColumnStretch(2, 1);
    return group;
}

QGroupBox *TForm2::setupBackgroundGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Achtergrond"), this);
    auto *layout = new QGridLayout(group);
    m_preview = new BackgroundPreview(group);
    layout->addWidget(pictureButton(QStringLiteral("BitBtn5"), QStringLiteral("Achtergrond\r\nBMP of JPEG"),
                                    PicturePlace::Background),
                      0, 0);
    layout->addWidget(m_preview, 0, 1, 2, 1);
    layout->addWidget(removeButton(QStringLiteral("Button4"), QStringLiteral("Verwijder"), PicturePlace::Background), 1,
                      0);
    return group;
}

QGroupBox *TForm2::setupCommentTitleGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Kop tekstvenster"), this);
    auto *layout = new QHBoxLayout(group);
    layout->addWidget(boldLabel(QStringLiteral("Tekst font en kleur"), group));
    layout->addWidget(fontButton(QStringLiteral("SpeedButton9"), &GuideLook::commentTitleFont));
    layout->addStretch();
    return group;
}

QLayout *TForm2::setupFoot()
{
    m_updateAddress = lineEdit(QStringLiteral("Edit5"), this);
    m_validUntil = new QDateTimeEdit(this);
    m_validUntil->setObjectName(QStringLiteral("DateTimePicker1"));
    m_validUntil->setCalendarPopup(true);
    m_validUntil->setDisplayFormat(QStringLiteral("dd-MM-yyyy HH:mm"));
    auto *fields = new QGridLayout;
    // The example address in this label is built from defaultUpdateAddress.
    fields->addWidget(boldLabel(QStringLiteral("Web adres van de update van deze lesloper (bijvoorbeeld ") +
                                    defaultUpdateAddress + QStringLiteral("rekenen/)"),
                                this),
                      0, 0, 1, 2);
    fields->addWidget(m_updateAddress, 1, 0, 1, 2);
    fields->addWidget(boldLabel(QStringLiteral("Lesloper geldig tot"), this), 2, 0);
    fields->addWidget(m_validUntil, 2, 1, Qt::AlignLeft);
    auto *help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    // The button only passes the press on as helpRequested.
    connect(help, &QPushButton::clicked, this, &TForm2::helpRequested);
    auto *foot = new QVBoxLayout;
    foot->addLayout(fields);
    foot->addLayout(cancelOkButtons(*this, nullptr, help));
    return foot;
}

// Every helper below names its control through here. Each entry of governedControls with that name
// records the control once, for verwerkrechten to enable or disable later.
void TForm2::nameControl(QWidget *control, const QString &name)
{
    control->setObjectName(name);
    for (const auto &[right, governedName] : governedControls) {
        if (name == QLatin1String(governedName))
            m_governed.emplace_back(right, control);
    }
}

QLineEdit *TForm2::lineEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    nameControl(edit, name);
    return edit;
}

// The button edits the look field through the member pointer at once. A cancelled choice returns
// nothing and leaves the field unchanged. No control shows fonts, so nothing is redrawn.
QToolButton *TForm2::fontButton(const QString &name, FontRecord GuideLook::*font)
{
    auto *button = new QToolButton(this);
    nameControl(button, name);
    button->setText(QStringLiteral("F"));
    button->setToolTip(QStringLiteral("Lettertype"));
    connect(button, &QToolButton::clicked, this, [this, font] {
        if (const std::optional<FontRecord> chosen = m_choosers.chooseFont(m_look.*font))
            m_look.*font = *chosen;
    });
    return button;
}

// A chosen colour is shown at once, because showColours repaints the swatches and the clock.
// setAutoDefault(false) keeps these buttons from becoming the dialog's default button when
// focused, so Enter does not press them.
QPushButton *TForm2::colourButton(const QString &name, const QString &text, Colour GuideLook::*colour)
{
    auto *button = new QPushButton(text, this);
    nameControl(button, name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, colour] {
        if (const std::optional<Colour> chosen = m_choosers.chooseColour(m_look.*colour)) {
            m_look.*colour = *chosen;
            showColours();
        }
    });
    return button;
}

QPushButton *TForm2::pictureButton(const QString &name, const QString &text, PicturePlace place)
{
    auto *button = new QPushButton(text, this);
    nameControl(button, name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, place] { choosePicture(place); });
    return button;
}

QPushButton *TForm2::removeButton(const QString &name, const QString &text, PicturePlace place)
{
    auto *button = new QPushButton(text, this);
    nameControl(button, name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, place] { removePicture(place); });
    // The buttons around it stay where they are while it comes and goes.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    // One remove button per place. A later button for the same place would replace the earlier one
    // in the map that showRemoveButtons walks.
    m_removeButtons[place] = button;
    return button;
}

QFrame *TForm2::swatch(const QString &name)
{
    auto *shape = new QFrame(this);
    nameControl(shape, name);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setFixedSize(41, 33);
    return shape;
}

// The rights are applied after the look is shown. A later call replaces the copy, together with
// any fonts, colours and pictures changed in the dialog before.
void TForm2::load(const GuideLook &look, const Rights &rights)
{
    m_look = look;
    showLook();
    verwerkrechten(rights);
}

// Fills the texts, check boxes, date, preview and colours from m_look. The remove buttons are
// updated in showEvent and after each picture change instead.
void TForm2::showLook()
{
    const QString *lines[] = {&m_look.line1Text, &m_look.line2Text, &m_look.line3Text};
    for (int i = 0; i < 3; ++i)
        m_lineEdits[i]->setText(*lines[i]);
    m_listTitle->setText(m_look.listTitle);
    m_listSubtitle->setText(m_look.listSubtitle);
    m_updateAddress->setText(m_look.updateAddress);
    m_centreLines->setChecked(m_look.centerHeaderLines);
    m_showClock->setChecked(m_look.showClock);
    m_validUntil->setDateTime(fromDateTimeValue(m_look.validUntil));
    m_preview->setPicture(m_look.background);
    showColours();
}

// The clock face takes the header colour, and every stored colour is converted as a guide colour.
void TForm2::showColours()
{
    applyBackground(*m_headerSwatch, m_look.headerColour);
    applyBackground(*m_titleSwatch, m_look.titleBackColour);
    applyBackground(*m_listSwatch, m_look.listColour);
    m_clock->setBackground(colourFromStored(m_look.headerColour, ColourOwner::Guide));
    m_clock->setHandColours(colourFromStored(m_look.hourHandColour, ColourOwner::Guide),
                            colourFromStored(m_look.minuteHandColour, ColourOwner::Guide),
                            colourFromStored(m_look.secondHandColour, ColourOwner::Guide));
}

// Each governed control gets the state of its right. Controls not in governedControls are never
// touched here.
void TForm2::verwerkrechten(const Rights &rights)
{
    for (const auto &[right, control] : m_governed)
        control->setEnabled(rights[right]);
}

// Starts from m_look so that the fonts, colours and pictures changed by the buttons carry over,
// then overrides the fields the controls hold.
GuideLook TForm2::look() const
{
    GuideLook look = m_look;
    look.line1Text = m_lineEdits[0]->text();
    look.line2Text = m_lineEdits[1]->text();
    look.line3Text = m_lineEdits[2]->text();
    look.listTitle = m_listTitle->text();
    look.listSubtitle = m_listSubtitle->text();
    look.updateAddress = withoutSpaces(m_updateAddress->text());
    look.centerHeaderLines = m_centreLines->isChecked();
    look.showClock = m_showClock->isChecked();
    // A date the author left alone keeps its stored value exactly; the picker holds only milliseconds.
    if (m_validUntil->dateTime() != fromDateTimeValue(m_look.validUntil))
        look.validUntil = toDateTimeValue(m_validUntil->dateTime());
    return look;
}

// With no picture source set, or when the source returns nothing, m_look keeps its picture. The
// preview and remove buttons are refreshed either way.
void TForm2::choosePicture(PicturePlace place)
{
    if (m_pictureSource) {
        if (std::optional<PlacePicture> chosen = m_pictureSource(place))
            m_look.picture(place) = std::move(*chosen);
    }
    if (place == PicturePlace::Background)
        m_preview->setPicture(m_look.background);
    showRemoveButtons();
}

// Clearing a place hides its remove button through showRemoveButtons; for the background, the
// preview is cleared too.
void TForm2::removePicture(PicturePlace place)
{
    m_look.picture(place) = {};
    if (place == PicturePlace::Background)
        m_preview->setPicture(m_look.background);
    showRemoveButtons();
}

// A remove button shows only while its place holds a picture.
void TForm2::showRemoveButtons()
{
    for (const auto &[place, button] : m_removeButtons)
        button->setVisible(!m_look.picture(place).isEmpty());
}

// The remove buttons are set each time the dialog appears, which covers a look loaded while it was
// hidden.
void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showRemoveButtons();
}

} // namespace Lesloper
