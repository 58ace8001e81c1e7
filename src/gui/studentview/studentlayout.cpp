/*
 * Plain integer arithmetic for the student view's geometry. Header centring, the right picture's
 * place, the comment panel's height, the strip under the item list and the front page's picture
 * and font sizes are computed here from measures the widgets pass in. The widgets then apply the
 * results. No state is kept between calls.
 */
#include "studentview/studentlayout.h"

#include <cmath>

namespace Lesloper {

int StudentLayout::centreAfterPictureChange(const HeaderMeasures &header)
{
    // Example with panel 800, clock 100, right picture 120 and left picture 80, all visible and no
    // middle picture: 400 - 50 - 60 = 290, then 290 + 40 = 330.
    int centre;
    if (header.middlePictureVisible) {
        // The centre comes from the middle picture's left edge plus its width, halved, with no
        // panel or clock terms.
        centre = (header.middlePictureLeft + header.middlePictureWidth) / 2;
    } else {
        centre = header.panelWidth / 2;
        if (header.clockVisible)
            centre -= header.clockWidth / 2;
        if (header.rightPictureVisible)
            centre -= header.rightPictureWidth / 2;
    }
    // Counted even when the left picture is hidden: the header has always been laid out this way.
    return centre + header.leftPictureWidth / 2;
}

int StudentLayout::centreAfterResize(const HeaderMeasures &header)
{
    // A visible middle picture decides alone, and only its width counts, not where it stands.
    if (header.middlePictureVisible)
        return header.middlePictureWidth / 2;
    // The clock is subtracted before halving, so odd widths round differently from
    // centreAfterPictureChange. With panel 800 and clock 101: (800 - 101) / 2 = 349 here, against
    // 400 - 50 = 350 there.
    int centre = header.clockVisible ? (header.panelWidth - header.clockWidth) / 2 : header.panelWidth / 2;
    if (header.leftPictureVisible)
        centre += header.leftPictureWidth / 2;
    if (header.rightPictureVisible)
        centre -= header.rightPictureWidth / 2;
    return centre;
}

int StudentLayout::rightPictureLeft(const HeaderMeasures &header)
{
    // The right picture sits flush against the clock, or against the panel's right edge when the
    // clock is hidden.
    return header.panelWidth - header.rightPictureWidth - (header.clockVisible ? header.clockWidth : 0);
}

int StudentLayout::commentPanelHeight(int titleHeight, int documentHeight, int listPanelHeight, int listTitlesHeight,
                                      int commentTopHeight)
{
    // The document gets 15 pixels of room below it.
    const int fitted = documentHeight + 15;
    // Example: title 20, document 200, list panel 500, list titles 40. Since 235 < 460, the height
    // is 235. With a document of 500, 535 is not below 460, so the height becomes 500 - 20 -
    // commentTopHeight.
    if (titleHeight + fitted < listPanelHeight - listTitlesHeight)
        return titleHeight + fitted;
    return listPanelHeight - titleHeight - commentTopHeight;
}

std::optional<int> StudentLayout::listBackgroundHeight(int listPanelHeight, int lastRowBottom, int listTitlesHeight)
{
    // Example: panel 500, last row ending at 300, titles 40: 500 - 300 - 40 - 30 = 130 pixels of
    // strip. Zero or less gives nothing.
    const int height = listPanelHeight - lastRowBottom - listTitlesHeight - 30;
    if (height > 0)
        return height;
    return std::nullopt;
}

FrontPageGeometry StudentLayout::frontPage(QSize picture, QSize paintBox, int windowClientWidth)
{
    FrontPageGeometry geometry;
    // An empty picture leaves pictureRect as a null rectangle.
    if (!picture.isEmpty()) {
        const double ratio = double(picture.height()) / picture.width();
        const int height = static_cast<int>(std::lround(paintBox.width() * ratio));
        // The picture is scaled to the box's width and centred vertically. A 400x300 picture in an
        // 800x700 box gets height 600 and top 50. A picture taller than the box gets a negative
        // top.
        geometry.pictureRect = QRect(0, (paintBox.height() - height) / 2, paintBox.width(), height);
    }
    // Font sizes scale with the window's client width against 800: at 1200 the title is 120 points
    // and the credit 15.
    const double scale = windowClientWidth / 800.0;
    geometry.titlePointSize = static_cast<int>(std::lround(scale * 80));
    geometry.creditPointSize = static_cast<int>(std::lround(scale * 10));
    return geometry;
}

} // namespace Lesloper
