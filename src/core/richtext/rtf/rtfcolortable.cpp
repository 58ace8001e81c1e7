/*
 * Builds the colour table from \red, \green and \blue words and semicolons, adding one entry per
 * semicolon.
 */
#include "richtext/rtf/rtfcolortable.h"

namespace Lesloper {

void RtfColorTable::word(QByteArrayView word, int parameter)
{
    const int value = qBound(0, parameter, 255);
    if (word == "red")
        m_entry.setRed(value);
    else if (word == "green")
        m_entry.setGreen(value);
    else if (word == "blue")
        m_entry.setBlue(value);
    else
        return;
    m_entrySet = true;
}

void RtfColorTable::addText(QByteArrayView text)
{
    for (char byte : text) {
        if (byte == ';')
            finishEntry();
    }
}

void RtfColorTable::finishEntry()
{
    // An entry with no colour word is stored as an invalid colour. After 4096 entries, further
    // semicolons add nothing.
    if (m_colors.size() < 4096)
        m_colors.append(m_entrySet ? m_entry : QColor());
    m_entry = QColor(0, 0, 0);
    m_entrySet = false;
}

} // namespace Lesloper
