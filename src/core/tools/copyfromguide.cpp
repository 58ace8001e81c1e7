/*
 * Copies the chosen parts of one guide into another, and does nothing at all unless the source
 * allows other guides to use it. Plain settings such as texts, fonts, colours and the update
 * address are assigned field by field. Pictures are moved slot by slot, so the source loses them.
 * Items are not added to target here: the source's top-level list is emptied and handed to the
 * caller with each item's parent cleared. rightForCopyPart gives the restriction of the current
 * guide that governs each part.
 */
#include "tools/copyfromguide.h"

#include "document/storedpicture.h"

#include <utility>

namespace Lesloper {

namespace {

// Runs only under HeaderPicturesAndClock; the header pictures of that part are moved later, after
// the other parts.
void takeColoursAndClock(tstartplanning &target, const tstartplanning &source)
{
    target.headerColour = source.headerColour;
    target.hourHandColour = source.hourHandColour;
    target.minuteHandColour = source.minuteHandColour;
    target.secondHandColour = source.secondHandColour;
    target.showClock = source.showClock;
    target.centerHeaderLines = source.centerHeaderLines;
}

// The target's picture goes even when the source has none there.
void movePicture(tstartplanning &target, tstartplanning &source, PicturePlace slot)
{
    setStoredPicture(target, slot, takeStoredPicture(source, slot));
}

} // namespace

// Items, and Count (which is not a part), both reach the final return, so each gives
// allowItemEditing.
Right rightForCopyPart(CopyPart part)
{
    switch (part) {
    case CopyPart::HeaderPicturesAndClock:
        return allowHeaderPictures;
    case CopyPart::HeaderLayout:
        return allowHeaderLayout;
    case CopyPart::HeaderTexts:
        return allowHeaderTexts;
    case CopyPart::UpdateAddress:
        return allowUpdateAddress;
    case CopyPart::ListTitleLayout:
        return allowListTitleLayout;
    case CopyPart::ListTitles:
        return allowListTitles;
    case CopyPart::Background:
        return allowBackground;
    case CopyPart::ListLayout:
        return allowListLayout;
    case CopyPart::Items:
    case CopyPart::Count:
        break;
    }
    return allowItemEditing;
}

std::vector<std::unique_ptr<tstarter>> copyFromGuide(tstartplanning &target, tstartplanning &source,
                                                     const CopyChoices &choices)
{
    // The permission asked is the source's own. An empty result here also means nothing in target
    // changed.
    if (!source.allows(allowOtherGuides))
        return {};
    if (choices.has(CopyPart::HeaderPicturesAndClock))
        takeColoursAndClock(target, source);
    if (choices.has(CopyPart::UpdateAddress))
        target.updateAddress = source.updateAddress;
    if (choices.has(CopyPart::HeaderTexts)) {
        target.line1Text = source.line1Text;
        target.line2Text = source.line2Text;
        target.line3Text = source.line3Text;
    }
    if (choices.has(CopyPart::ListTitles)) {
        target.listSubtitle = source.listSubtitle;
        target.listTitle = source.listTitle;
    }
    if (choices.has(CopyPart::HeaderLayout)) {
        target.line1Font = source.line1Font;
        target.line2Font = source.line2Font;
        target.line3Font = source.line3Font;
    }
    if (choices.has(CopyPart::ListTitleLayout)) {
        target.listSubtitleFont = source.listSubtitleFont;
        target.listTitleFont = source.listTitleFont;
    }
    if (choices.has(CopyPart::ListLayout)) {
        target.itemListFont = source.itemListFont;
        target.commentTitleFont = source.commentTitleFont;
    }
    if (choices.has(CopyPart::Background)) {
        target.listColour = source.listColour;
        target.titleBackColour = source.titleBackColour;
        movePicture(target, source, PicturePlace::Background);
    }
    if (choices.has(CopyPart::HeaderPicturesAndClock)) {
        for (const PicturePlace slot : {PicturePlace::Left, PicturePlace::Middle, PicturePlace::Right})
            movePicture(target, source, slot);
    }
    // An empty vector is returned both when the source refused and when items were not chosen, so
    // it cannot tell the two apart.
    if (!choices.has(CopyPart::Items))
        return {};
    // std::exchange leaves source.root->children empty, so the returned vector becomes the only
    // owner of the items; source.root must not be null.
    std::vector<std::unique_ptr<tstarter>> items = std::exchange(source.root->children, {});
    // Only the top-level items point at the source root; their sub-items keep their own parents.
    for (const auto &item : items)
        item->parent = nullptr;
    return items;
}

} // namespace Lesloper
