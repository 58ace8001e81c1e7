#pragma once

namespace Lesloper {

// The numbers of the RVF format that its reader and writer must agree on.

// Record types (negative header types; a type >= 0 is a text item in that text style).
namespace RvfRecord {
enum : int {
    Break = -1,
    Checkpoint = -2,
    Picture = -3,
    Hotspot = -4,
    Control = -5,
    Bullet = -6,
    Background = -7,
    Version = -8,
    DocProperty = -9,
    HotPicture = -10,
    ListMarker = -11,
    Tab = -12,
    Table = -60
};
}

// Item options, a bit set in the header.
namespace RvfOption {
enum : int { SameAsPrevious = 1, PageBreakBefore = 2, LineBreak = 4, Unicode = 8 };
}

// How a record's data lines are written.
namespace RvfReadType {
enum : int { Text = 0, NoBody = 1, Binary = 2, UnicodeHex = 3 };
}

// What a document-property record holds: the number after its tag.
namespace RvfDocProperty {
enum : int {
    TextStyles = 1,
    ParagraphStyles = 2,
    Layout = 3,
    ListStyles = 4,
    PropertyStrings = 5,
    DocumentParameters = 7
};
}

// The type of a list level, in the order of the names a list style stores (rvlstBullet, ...).
namespace RvfListType {
enum : int {
    Bullet,
    Picture,
    ImageList,
    Decimal,
    LowerAlpha,
    UpperAlpha,
    LowerRoman,
    UpperRoman,
    ImageListCounter,
    UnicodeBullet
};
}

// The vertical alignment of a table cell, in the order of the names a table stores (rvcTop, ...);
// Default follows the row.
namespace RvfCellVAlign {
enum : int { Top, Middle, Bottom, Default };
}

// A break (horizontal line) record without a width is one pixel wide.
constexpr int RvfDefaultBreakWidth = 1;

} // namespace Lesloper
