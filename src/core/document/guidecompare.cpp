/*
 * Decides whether two guides would produce the same file by comparing only the stored fields,
 * group by group through the storedfields member lists. Each kind of field is compared the way the
 * file encodes it. The item tree is walked with an explicit stack, and shared data or identical
 * item objects short-cut the work.
 */
#include "document/guidecompare.h"

#include "document/storedfields.h"
#include "document/windows1252.h"

#include <cstring>
#include <utility>
#include <vector>

namespace Lesloper {

namespace {

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool sameBlock(const std::optional<QByteArray> &a, const std::optional<QByteArray> &b)
{
    // A present block and an absent one differ; two absent blocks are equal.
    return a.has_value() == b.has_value() && (!a || sameBytes(*a, *b));
}

// Characters Windows-1252 cannot hold are all written as "?", so two texts that differ only there are
// written alike.
bool sameStoredText(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData() || a == b)
        return true;
    // Only texts of equal length reach this step. For example, two different CJK characters at the
    // same position both encode as "?", so the texts count as the same.
    return encodeWindows1252(a) == encodeWindows1252(b);
}

// The file keeps the pitch's low byte only.
bool sameStoredFont(const FontRecord &a, const FontRecord &b)
{
    return sameStoredText(a.name, b.name) && a.style == b.style && a.height == b.height &&
           (a.pitch & 0xFF) == (b.pitch & 0xFF) && a.colour == b.colour;
}

template <typename Record, typename Field, std::size_t count, typename Same>
bool sameFields(const Record &a, const Record &b, Field Record::*const (&fields)[count], Same same)
{
    for (Field Record::*field : fields) {
        if (!same(a.*field, b.*field))
            return false;
    }
    return true;
}

constexpr auto equal = [](const auto &x, const auto &y) { return x == y; };

bool sameItemFields(const tstarter &a, const tstarter &b)
{
    return sameFields(a, b, storedItemNumbers, equal) && sameFields(a, b, storedItemFlags, equal) &&
           sameFields(a, b, storedItemTexts, sameStoredText) && sameBlock(a.comment, b.comment);
}

bool sameItems(const tstarter &a, const tstarter &b)
{
    // The explicit stack keeps nesting depth off the call stack. Two identical item pointers skip
    // their whole subtree.
    std::vector<std::pair<const tstarter *, const tstarter *>> pending{{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (x == y)
            continue;
        // Child counts are compared before fields, and children are paired by position.
        if (x->children.size() != y->children.size() || !sameItemFields(*x, *y))
            return false;
        for (std::size_t i = 0; i < x->children.size(); ++i)
            pending.emplace_back(x->children[i].get(), y->children[i].get());
    }
    return true;
}

bool sameDateTime(double a, double b)
{
    // The values are compared bit for bit, as their stored bytes would be: a NaN equals an
    // identical NaN, while 0.0 and -0.0 differ.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

bool writesSameGuide(const tstartplanning &a, const tstartplanning &b)
{
    // The item tree is compared last, so a difference in the guide's own fields ends the check
    // before any item is visited.
    return sameFields(a, b, storedGuideNumbers, equal) && sameFields(a, b, storedGuideFlags, equal) &&
           sameFields(a, b, storedGuideTexts, sameStoredText) && sameFields(a, b, storedGuideFonts, sameStoredFont) &&
           sameFields(a, b, storedGuidePictures, sameBlock) && sameBytes(a.legacyText, b.legacyText) &&
           sameDateTime(a.validUntil, b.validUntil) && a.rights == b.rights && sameItems(*a.root, *b.root);
}

} // namespace Lesloper
