/*
 * Opens the picture editor for one place of the window, starting from the guide's stored picture
 * and the size that place has on the page. A picture accepted and changed on "OK" replaces that
 * place in a copy of the guide's look. The copy goes onto the active undo stack as a
 * ChangeLookCommand, whose redraw callback refreshes either the background or the header.
 */
#include "mainwindow/picturecommands.h"

#include "authoring/lookcommand.h"
#include "mainwindow/formpages.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/tstarterform.h"
#include "studentview/studentview.h"

#include <QUndoGroup>
#include <QUndoStack>

namespace Lesloper {

namespace {

QString entryText(PicturePlace slot)
{
    // Background falls through to the return after the switch, which also covers any value outside
    // the four cases.
    switch (slot) {
    case PicturePlace::Left:
        return QStringLiteral("Beeld Links");
    case PicturePlace::Middle:
        return QStringLiteral("Beeld Midden");
    case PicturePlace::Right:
        return QStringLiteral("Beeld Rechts");
    case PicturePlace::Background:
        break;
    }
    return QStringLiteral("Achtergrond bitmap");
}

} // namespace

PictureCommands::PictureCommands(TstarterForm &form, QUndoGroup *history)
    : QObject(&form), m_form(form), m_history(history)
{
}

QSize PictureCommands::targetSize(PicturePlace slot) const
{
    return m_form.pages().placeSize(slot);
}

void PictureCommands::showPicture(PicturePlace slot)
{
    // The background picture is redrawn by prepform, every other place by toonkop.
    if (slot == PicturePlace::Background)
        m_form.display().prepform();
    else
        m_form.display().toonkop();
}

void PictureCommands::editPicture(PicturePlace slot)
{
    tstartplanning &guide = m_form.currentGuide();
    const PlacePicture before = storedPicture(guide, slot);
    Tpictureform editor(before, targetSize(slot), &m_form);
    editor.setStartFolder(guide.folder);
    if (m_chooseFile)
        editor.setFileChooser(m_chooseFile);
    // Cancel, or OK with an unchanged picture, pushes nothing, so the undo history gets no empty
    // step.
    if (editor.exec() != QDialog::Accepted || editor.picture() == before)
        return;
    // The whole look is copied with one picture replaced, so the command holds a complete
    // after-state.
    GuideLook after = lookOf(guide);
    after.picture(slot) = editor.picture();
    // Goes to whichever stack the group has active, so m_history must have an active stack by now.
    m_history->activeStack()->push(
        new ChangeLookCommand(entryText(slot), guide, after, [this, slot] { showPicture(slot); }));
}

} // namespace Lesloper
