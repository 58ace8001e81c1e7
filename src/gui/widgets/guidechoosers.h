#pragma once

#include "document/fontrecord.h"

#include <QDialog>
#include <QObject>

#include <optional>

class QCheckBox;
class QColor;
class QColorDialog;
class QFontComboBox;
class QSpinBox;
class QWidget;

namespace Lesloper {

// A guide colour as stored (0x00BBGGRR) from a colour on screen.
Colour storedColour(const QColor &colour);

// The font dialog of a guide's fonts: the font together with its colour, as guides store them.
class FontColourDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FontColourDialog(QWidget *parent = nullptr);

    void setFontRecord(const FontRecord &font);
    // The record it was given when the font was left alone, so that it keeps its stored values; a font
    // chosen here gets the pixel height of its point size.
    FontRecord fontRecord() const;

    QFontComboBox *family() const { return m_family; }
    QSpinBox *pointSize() const { return m_size; }
    Colour colour() const { return m_colour; }
    void setColour(Colour colour);

private:
    QFont chosenFont() const;
    void chooseColour();

    QFontComboBox *m_family;
    QSpinBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QCheckBox *m_strikeOut;
    QWidget *m_swatch;
    FontRecord m_given;
    QFont m_shown;
    Colour m_colour = clWindowText;
};

// The main window's one colour dialog and one font dialog, which every layout command of the window uses.
class GuideChoosers : public QObject
{
    Q_OBJECT

public:
    explicit GuideChoosers(QWidget *owner);

    std::optional<Colour> chooseColour(Colour current);
    std::optional<FontRecord> chooseFont(const FontRecord &current);

    QColorDialog *colourDialog();
    FontColourDialog *fontDialog();

private:
    QWidget *m_owner;
    QColorDialog *m_colours = nullptr;
    FontColourDialog *m_fonts = nullptr;
};

} // namespace Lesloper
