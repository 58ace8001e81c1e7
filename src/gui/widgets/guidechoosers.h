#pragma once

#include "document/fontrecord.h"

#include <QDialog>
#include <QObject>

#include <optional>

class QColor;
class QColorDialog;
class QFontDialog;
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
    // The record it was given when nothing was changed, so that an unchanged font keeps its stored values.
    FontRecord fontRecord() const;

    QFontDialog *fontChooser() const { return m_fonts; }
    Colour colour() const { return m_colour; }
    void setColour(Colour colour);

private:
    void chooseColour();

    QFontDialog *m_fonts;
    QWidget *m_swatch;
    FontRecord m_given;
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

    QColorDialog *colourDialog() const { return m_colours; }
    FontColourDialog *fontDialog() const { return m_fonts; }

private:
    QColorDialog *m_colours;
    FontColourDialog *m_fonts;
};

} // namespace Lesloper
