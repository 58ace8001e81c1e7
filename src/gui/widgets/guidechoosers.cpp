#include "widgets/guidechoosers.h"

#include "document/storedcolour.h"
#include "widgets/dialogbuttons.h"
#include "widgets/guidestyle.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

// The font dialog lists point sizes; guides mostly store pixel heights.
QFont shownFont(const FontRecord &record)
{
    QFont font = toQFont(record);
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    return font;
}

FontRecord recordOf(const QFont &font, qint32 pitch)
{
    FontRecord record;
    record.name = font.family();
    record.style = (font.bold() ? FontRecord::Bold : 0) | (font.italic() ? FontRecord::Italic : 0) |
                   (font.underline() ? FontRecord::Underline : 0) | (font.strikeOut() ? FontRecord::StrikeOut : 0);
    record.height = heightFromPoints(qRound(font.pointSizeF()));
    record.pitch = pitch;
    return record;
}

} // namespace

Colour storedColour(const QColor &colour)
{
    return Colour((colour.blue() << 16) | (colour.green() << 8) | colour.red());
}

FontColourDialog::FontColourDialog(QWidget *parent)
    : QDialog(parent), m_fonts(new QFontDialog(this)), m_swatch(new QWidget(this))
{
    setObjectName(QStringLiteral("FontDialog1"));
    setWindowTitle(QStringLiteral("Lettertype"));
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    auto *colourButton = new QPushButton(QStringLiteral("Kleur..."), this);
    colourButton->setObjectName(QStringLiteral("fontColourButton"));
    m_swatch->setFixedSize(40, 20);
    connect(colourButton, &QPushButton::clicked, this, &FontColourDialog::chooseColour);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("Kleur"), this));
    colourRow->addWidget(m_swatch);
    colourRow->addWidget(colourButton);
    colourRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colourRow);
    layout->addLayout(cancelOkButtons(*this));
}

void FontColourDialog::setFontRecord(const FontRecord &font)
{
    m_given = font;
    m_fonts->setCurrentFont(shownFont(font));
    setColour(font.colour);
}

FontRecord FontColourDialog::fontRecord() const
{
    FontRecord record =
        m_fonts->currentFont() == shownFont(m_given) ? m_given : recordOf(m_fonts->currentFont(), m_given.pitch);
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
    if (chosen.isValid())
        setColour(storedColour(chosen));
}

GuideChoosers::GuideChoosers(QWidget *owner)
    : QObject(owner), m_colours(new QColorDialog(owner)), m_fonts(new FontColourDialog(owner))
{
    m_colours->setObjectName(QStringLiteral("ColorDialog1"));
    m_colours->setOption(QColorDialog::DontUseNativeDialog);
}

std::optional<Colour> GuideChoosers::chooseColour(Colour current)
{
    m_colours->setCurrentColor(colourFromStored(current, ColourOwner::Guide));
    if (m_colours->exec() != QDialog::Accepted)
        return std::nullopt;
    return storedColour(m_colours->selectedColor());
}

std::optional<FontRecord> GuideChoosers::chooseFont(const FontRecord &current)
{
    m_fonts->setFontRecord(current);
    if (m_fonts->exec() != QDialog::Accepted)
        return std::nullopt;
    return m_fonts->fontRecord();
}

} // namespace Lesloper
