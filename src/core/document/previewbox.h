#pragma once

#include <QRect>
#include <QSize>

namespace Lesloper {

// Where the picture editor shows a picture inside its preview panel, in the panel's coordinates: a picture
// smaller than the panel in both directions at its own size, centred; any other stretched to fit the
// panel with its proportions kept, against the side that decides and centred along the other.
QRect previewBox(QSize picture, QSize panel);

} // namespace Lesloper
