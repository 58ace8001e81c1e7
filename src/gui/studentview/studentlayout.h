#pragma once

#include <QRect>
#include <QSize>

#include <optional>

namespace Lesloper {

// What the header's centring and picture placement depend on, in Panel7 coordinates.
struct HeaderMeasures
{
    int panelWidth = 0;
    int leftPictureWidth = 0;
    bool leftPictureVisible = false;
    int middlePictureLeft = 0;
    int middlePictureWidth = 0;
    bool middlePictureVisible = false;
    int rightPictureWidth = 0;
    bool rightPictureVisible = false;
    int clockWidth = 0;
    bool clockVisible = false;
};

struct FrontPageGeometry
{
    QRect pictureRect;
    int titlePointSize = 0;
    int creditPointSize = 0;
};

// The student view's geometry as plain arithmetic, so that the widgets only apply and draw it. Divisions
// drop the fraction, as the layout values have always been computed.
class StudentLayout
{
public:
    // The centre line after a header picture changed.
    static int centreAfterPictureChange(const HeaderMeasures &header);
    // The centre line after a resize or a full refresh; it measures differently, and wins after a refresh.
    static int centreAfterResize(const HeaderMeasures &header);
    static int centredLeft(int centre, int labelWidth) { return centre - labelWidth / 2; }
    static int rightPictureLeft(const HeaderMeasures &header);

    // The comment panel fits its document unless that would push it past the list panel's height.
    static int commentPanelHeight(int titleHeight, int documentHeight, int listPanelHeight, int listTitlesHeight,
                                  int commentTopHeight);

    // The strip under the item list, or nothing when the rows come within 30 pixels of the panel's bottom.
    static std::optional<int> listBackgroundHeight(int listPanelHeight, int lastRowBottom, int listTitlesHeight);

    static FrontPageGeometry frontPage(QSize picture, QSize paintBox, int windowClientWidth);
};

} // namespace Lesloper
