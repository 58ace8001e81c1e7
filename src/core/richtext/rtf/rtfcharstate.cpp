/*
 * Tracks the character formatting an RTF group has set and turns it into a QTextCharFormat,
 * looking up font and colour indices in the document's tables.
 */
#include "richtext/rtf/rtfcharstate.h"

#include "richtext/rtf/rtfcolortable.h"
#include "richtext/rtf/rtffonttable.h"

#include <QFont>

namespace Lesloper {

// Returns true for each word it knows and false otherwise. Every underline variant maps to one
// plain underline, and \fs without a parameter means 24 half-points, which is 12 pt.
bool RtfCharState::applyWord(QByteArrayView word, bool hasParameter, int parameter)
{
    // A missing or nonzero parameter switches a toggle on; "\b0" switches bold off.
    const bool on = !hasParameter || parameter != 0;
    // \plain resets every field, font and size included, to the defaults.
    if (word == "plain")
        *this = RtfCharState();
    else if (word == "b")
        bold = on;
    else if (word == "i")
        italic = on;
    else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulwave" || word == "uldash" ||
             word == "ulth" || word == "ulhwave")
        underline = on;
    else if (word == "ulnone")
        underline = false;
    else if (word == "strike" || word == "striked")
        strikeOut = on;
    else if (word == "v")
        hidden = on;
    else if (word == "f")
        font = parameter;
    else if (word == "fs")
        halfPoints = hasParameter ? parameter : 24;
    else if (word == "cf")
        foreground = parameter;
    else if (word == "cb" || word == "highlight" || word == "chcbpat")
        background = parameter;
    else if (word == "super")
        verticalAlignment = 2;
    else if (word == "sub")
        verticalAlignment = 1;
    else if (word == "nosupersub")
        verticalAlignment = 0;
    else
        return false;
    return true;
}

QTextCharFormat RtfCharState::format(const RtfFontTable &fonts, const RtfColorTable &colors) const
{
    QTextCharFormat format;
    const QString family = fonts.family(font);
    if (!family.isEmpty())
        format.setFontFamilies(QStringList{family});
    // Half-points are clamped to 1..3276 and halved: \fs21 gives 10.5 pt and \fs0 gives 0.5 pt.
    format.setFontPointSize(qBound(1, halfPoints, 3276) / 2.0);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    format.setFontStrikeOut(strikeOut);
    const QColor foregroundColor = colors.color(foreground);
    // Index 0 is the automatic colour, and an invalid entry is skipped as well. In both cases no
    // colour is set.
    if (foreground > 0 && foregroundColor.isValid())
        format.setForeground(foregroundColor);
    const QColor backgroundColor = colors.color(background);
    if (background > 0 && backgroundColor.isValid())
        format.setBackground(backgroundColor);
    if (verticalAlignment != 0)
        format.setVerticalAlignment(verticalAlignment == 1 ? QTextCharFormat::AlignSubScript
                                                           : QTextCharFormat::AlignSuperScript);
    return format;
}

} // namespace Lesloper
