#pragma once

#include "richtext/rvf/rvfconstants.h"
#include "richtext/rvf/tcolor.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

namespace Lesloper {

struct DelphiValue;

// The style tables an RVF document refers to by index. Lengths are 96-dpi pixels, font sizes points.
struct RvfTextStyle
{
    QString name = QStringLiteral("Font Style");
    QString fontName = QStringLiteral("Arial");
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool overline = false;
    bool allCaps = false;
    qint64 color = TColor::WindowText;
    qint64 backColor = TColor::None;
    bool jump = false;
    bool unicode = false;
    int charset = 1;        // DEFAULT_CHARSET
    int subSuperScript = 0; // 0 normal, 1 subscript, 2 superscript

    bool operator==(const RvfTextStyle &) const = default;
};

struct RvfTabStop
{
    int position = 0;
    int align = 0; // 0 left, 1 right, 2 centre
    bool operator==(const RvfTabStop &) const = default;
};

struct RvfParaStyle
{
    QString name = QStringLiteral("Paragraph Style");
    int firstIndent = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int alignment = 0; // 0 left, 1 right, 2 centre, 3 justify
    qint64 backColor = TColor::None;
    int lineSpacing = 100;
    int lineSpacingType = 0; // 0 percent, 1 space between, 2 at least, 3 exact
    bool noWrap = false;
    QList<RvfTabStop> tabs;

    bool operator==(const RvfParaStyle &) const = default;
};

struct RvfListLevel
{
    int type = RvfListType::Bullet;
    int startFrom = 1;
    int leftIndent = 0;
    int firstIndent = 10;
    int markerIndent = 0;
    bool operator==(const RvfListLevel &) const = default;
};

struct RvfListStyle
{
    QString name = QStringLiteral("List Style");
    std::vector<RvfListLevel> levels;
    bool operator==(const RvfListStyle &) const = default;
};

struct RvfStyleSheet
{
    std::vector<RvfTextStyle> text;
    std::vector<RvfParaStyle> paragraphs;
    std::vector<RvfListStyle> lists;
};

// The sheet a document is read with when it carries no styles of its own: the comment editor's six text
// styles and two paragraph styles.
RvfStyleSheet commentEditorStyleSheet();
// The rich-text editor window's sheet: "Normal", "Font Style" in fuchsia and "Font Style" in blue, all Arial,
// and the paragraph style "Left".
RvfStyleSheet editorWindowStyleSheet();

// Style collections as stored in RVF (Delphi collection values). The readers skip unknown properties.
std::vector<RvfTextStyle> textStylesFromCollection(const DelphiValue &collection);
std::vector<RvfParaStyle> paraStylesFromCollection(const DelphiValue &collection);
std::vector<RvfListStyle> listStylesFromCollection(const DelphiValue &collection);
QByteArray textStylesCollection(const std::vector<RvfTextStyle> &styles);
QByteArray paraStylesCollection(const std::vector<RvfParaStyle> &styles);
QByteArray listStylesCollection(const std::vector<RvfListStyle> &styles);

// Windows code page for a font charset (DEFAULT_CHARSET means Windows-1252 here).
int codePageForCharset(int charset);

} // namespace Lesloper
