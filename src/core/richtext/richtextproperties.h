#pragma once

#include <QTextFormat>

namespace Lesloper {

// Custom QTextFormat properties that carry what Qt's formats have no place for, so a document read from a
// block writes back without losing it (picture bytes, style names, objects we can only show as a box).
namespace RichTextProperty {
enum : int {
    StyleName = QTextFormat::UserProperty + 0x4C00, // text or paragraph style name (QString)
    PictureBytes,                                   // the picture's original file bytes (QByteArray)
    PictureClass,                                   // the picture's graphic class name, e.g. TJPEGImage (QString)
    PictureExtras,                                  // extra name=value lines of a picture record (QStringList)
    PictureVAlign,                                  // vertical alignment code of a picture record (int)
    OpaqueRecord,       // a record we cannot show, kept verbatim (QByteArray: its data lines)
    OpaqueHeader,       // header fields of that record: type, line count, read type, tag, tail (QVariantList)
    BreakColor,         // a horizontal line's TColor (qint64)
    BreakStyle,         // a horizontal line's drawing style (int)
    BreakWidth,         // a horizontal line's width in pixels (int)
    BackgroundStyle,    // root frame: document background picture mode (int)
    BackgroundImage,    // root frame: document background picture bytes (QByteArray)
    BackgroundClass,    // root frame: graphic class of that picture (QString)
    LayoutBlock,        // root frame: the RVF layout block (QByteArray)
    DocumentParameters, // root frame: RVF page set-up lines (QStringList)
    DocumentStrings,    // root frame: RVF document property strings (QStringList)
    TableProperties,    // table: the table's own streamed properties, kept for writing back (QByteArray)
};
} // namespace RichTextProperty

} // namespace Lesloper
