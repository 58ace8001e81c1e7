/*
 * Shows and edits a guide's stored fonts and colours through Qt dialogs. FontColourDialog fills
 * its controls from a FontRecord. Its fontRecord returns the given record untouched unless the
 * shown font was edited, and it always carries the chosen colour. GuideChoosers creates one colour
 * dialog and one font dialog under its owner on first use and reuses them. Each chooser call loads
 * the current value, runs the dialog modally and returns nothing when it is cancelled.
 */
#include "widgets/guidechoosers.h"

#include "document/storedcolour.h"
#include "widgets/dialogbuttons.h"
#include "widgets/guidestyle.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

QCheckBox *styleBox(const QString &text, const QString &name, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

Colour storedColour(const QColor &colour)
{
    // Packs the colour in the stored 0x00BBGGRR order, with red in the low byte; for example, red
    // 0x12, green 0x34 and blue 0x56 give 0x563412.
    return Colour((colour.blue() << 16) | (colour.green() << 8) | colour.red());
}

FontColourDialog::FontColourDialog(QWidget *parent)
    : QDialog(parent), m_family(new QFontComboBox(this)), m_size(new QSpinBox(this)),
      m_bold(styleBox(QStringLiteral("Vet"), QStringLiteral("FontBold"), this)),
      m_italic(styleBox(QStringLiteral("Cursief"), QStringLiteral("FontItalic"), this)),
      m_underline(styleBox(QStringLiteral("Onderstreept"), QStringLiteral("FontUnderline"), this)),
      m_strikeOut(styleBox(QStringLiteral("Doorgehaald"), QStringLiteral("FontStrikeOut"), this)),
      m_swatch(new QWidget(this))
{
    setObjectName(QStringLiteral("FontDialog1"));
    setWindowTitle(QStringLiteral("Lettertype"));
    m_family->setObjectName(QStringLiteral("FontName"));
    m_size->setObjectName(QStringLiteral("FontSize"));
    // Stored sizes outside 1 to 200 points are clamped by the spin box when shown.
    m_size->setRange(1, 200);
    m_swatch->setFixedSize(40, 20);
    auto *colourButton = new QPushButton(QStringLiteral("Kleur..."), this);
    colourButton->setObjectName(QStringLiteral("FontColour"));
    // Not an auto-default, so Enter in the dialog keeps going to OK rather than opening the colour
    // chooser.
    colourButton->setAutoDefault(false);
    connect(colourButton, &QPushButton::clicked, this, &FontColourDialog::chooseColour);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Lettertype"), m_family);
    form->addRow(QStringLiteral("Grootte (punten)"), m_size);
    auto *styles = new QHBoxLayout;
    for (QCheckBox *box : {m_bold, m_italic, m_underline, m_strikeOut})
        styles->addWidget(box);
    form->addRow(QStringLiteral("Stijl"), styles);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(m_swatch);
    colourRow->addWidget(colourButton);
    colourRow->addStretch();
    form->addRow(QStringLiteral("Kleur"), colourRow);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(cancelOkButtons(*this));
}

void FontColourDialog::setFontRecord(const FontRecord &font)
{
    m_given = font;
    // For example, a stored font shown at 16 pixels appears as 16 × 72 / 96 = 12 points; a font
    // without a pixel size shows its point size as it is.
    const QFont shown = toQFont(font);
    m_family->setCurrentFont(shown);
    // The dialog speaks in points; guides mostly store pixel heights at 96 pixels per inch.
    m_size->setValue(shown.pixelSize() > 0 ? qMax(1, qRound(shown.pixelSize() * 72.0 / 96.0)) : shown.pointSize());
    m_bold->setChecked(font.isBold());
    m_italic->setChecked(font.isItalic());
    m_underline->setChecked(font.isUnderline());
    m_strikeOut->setChecked(font.isStrikeOut());
    setColour(font.colour);
    // Remembers the font as first shown, so fontRecord can tell whether anything was changed;
    // otherwise the rounding through points would rewrite the stored height even for an untouched
    // font.
    m_shown = chosenFont();
}

QFont FontColourDialog::chosenFont() const
{
    QFont font(m_family->currentFont().family(), m_size->value());
    font.setBold(m_bold->isChecked());
    font.setItalic(m_italic->isChecked());
    font.setUnderline(m_underline->isChecked());
    font.setStrikeOut(m_strikeOut->isChecked());
    return font;
}

FontRecord FontColourDialog::fontRecord() const
{
    FontRecord record = m_given;
    // Compares with the font built at load time, not with the stored record; any change to family,
    // size or style rewrites name, style and height together.
    if (const QFont font = chosenFont(); font != m_shown) {
        record.name = font.family();
        record.style = (font.bold() ? FontRecord::Bold : 0) | (font.italic() ? FontRecord::Italic : 0) |
                       (font.underline() ? FontRecord::Underline : 0) | (font.strikeOut() ? FontRecord::StrikeOut : 0);
        record.height = heightFromPoints(font.pointSize());
    }
    record.colour = m_colour;
    return record;
}

void FontColourDialog::setColour(Colour colour)
{
    m_colour = colour;
    applyBackground(*m_swatch, colour);
}

void FontColourDialog::chooseColour()
{
    const QColor chosen = QColorDialog::getColor(colourFromStored(m_colour, ColourOwner::Guide), this);
    // An invalid colour means the colour dialog was cancelled, so the current colour stays.
    if (chosen.isValid())
        setColour(storedColour(chosen));
}

// The owner is also the QObject parent, so this object is deleted with it; the dialogs made later
// are parented to the owner too.
GuideChoosers::GuideChoosers(QWidget *owner) : QObject(owner), m_owner(owner) {}

// Both are made at first use: the font list costs time that the program's start should not pay.
QColorDialog *GuideChoosers::colourDialog()
{
    if (!m_colours) {
        m_colours = new QColorDialog(m_owner);
        m_colours->setObjectName(QStringLiteral("ColorDialog1"));
        m_colours->setOption(QColorDialog::DontUseNativeDialog);
    }
    return m_colours;
}

FontColourDialog *GuideChoosers::fontDialog()
{
    if (!m_fonts)
        m_fonts = new FontColourDialog(m_owner);
    return m_fonts;
}

std::optional<Colour> GuideChoosers::chooseColour(Colour current)
{
    QColorDialog *dialog = colourDialog();
    // The dialog is reused, so the current colour is set again on each call before it runs.
    dialog->setCurrentColor(colourFromStored(current, ColourOwner::Guide));
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return storedColour(dialog->selectedColor());
}

std::optional<FontRecord> GuideChoosers::chooseFont(const FontRecord &current)
{
    FontColourDialog *dialog = fontDialog();
    // Each call reloads the record, replacing whatever the previous call left in the reused
    // dialog.
    dialog->setFontRecord(current);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->fontRecord();
}

} // namespace Lesloper
