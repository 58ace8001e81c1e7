#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QList>

namespace Lesloper {

// The colours of an RTF document (\colortbl): \red, \green and \blue words, each entry ended by ";". An
// entry without words is the automatic colour, an invalid QColor.
class RtfColorTable
{
public:
    void clear() { m_colors.clear(); }
    void word(QByteArrayView word, int parameter);
    void addText(QByteArrayView text);

    // Invalid for the automatic colour and for an index past the table.
    QColor color(int index) const { return m_colors.value(index); }

private:
    void finishEntry();

    QList<QColor> m_colors;
    QColor m_entry;
    bool m_entrySet = false;
};

} // namespace Lesloper
