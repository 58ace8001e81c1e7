#pragma once

#include <QByteArray>
#include <QStringList>

namespace Lesloper {

// The font families a rich-text block (RVF or RTF) shows its text in, each once, in the order first used.
QStringList richTextFontFamilies(const QByteArray &block);

} // namespace Lesloper
