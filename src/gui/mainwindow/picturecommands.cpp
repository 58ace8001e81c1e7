#include "mainwindow/picturecommands.h"

#include "authoring/guidelookcommand.h"
#include "mainwindow/backgroundband.h"
#include "mainwindow/formpages.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/headerpanel.h"
#include "mainwindow/studentview.h"
#include "mainwindow/tstarterform.h"

#include <QMenu>
#include <QUndoStack>

namespace Lesloper {

namespace {

QString entryText(PictureSlot slot)
{
    switch (slot) {
    case PictureSlot::Left:
        return QStringLiteral("Beeld Links");
    case PictureSlot::Middle:
        return QStringLiteral("Beeld Midden");
    case PictureSlot::Right:
        return QStringLiteral("Beeld Rechts");
    case PictureSlot::Background:
        break;
    }
    return QStringLiteral("Achtergrond bitmap");
}

void showMenuOn(QWidget *widget, QMenu *menu)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [widget, menu](const QPoint &point) { menu->popup(widget->mapToGlobal(point)); });
}

} // namespace

PictureCommands::PictureCommands(TstarterForm &form, QUndoStack *undoStack)
    : QObject(&form), m_form(form), m_undoStack(undoStack)
{
    setupHeaderEntries();
    setupBandMenu();
}

// The header's popup (on the panel, and so on its pictures, lines and clock, which leave their popup to it)
// also holds the colour, clock, text and font entries of the titles and layout commands; these three are
// the picture editor's.
void PictureCommands::setupHeaderEntries()
{
    HeaderPanel *header = m_form.pages().header();
    auto *menu = new QMenu(header);
    menu->setObjectName(QStringLiteral("PopupMenu3"));
    for (const PictureSlot slot : {PictureSlot::Left, PictureSlot::Middle, PictureSlot::Right})
        menu->addAction(entryText(slot), this, [this, slot] { editPicture(slot); });
    showMenuOn(header, menu);
}

void PictureCommands::setupBandMenu()
{
    StudentView *studentView = m_form.pages().studentView();
    auto *menu = new QMenu(studentView);
    menu->setObjectName(QStringLiteral("PopupMenu5"));
    menu->addAction(entryText(PictureSlot::Background), this, [this] { editPicture(PictureSlot::Background); })
        ->setObjectName(QStringLiteral("Achtergrondbitmap1"));
    for (BackgroundBand *band : studentView->findChildren<BackgroundBand *>())
        showMenuOn(band, menu);
}

QSize PictureCommands::targetSize(PictureSlot slot) const
{
    const char *placeNames[] = {"Image1", "Image2", "Image3", "Notebook1"};
    const auto *place = m_form.pages().findChild<QWidget *>(QLatin1String(placeNames[int(slot)]));
    return place ? place->size() : QSize();
}

void PictureCommands::showPicture(PictureSlot slot)
{
    if (slot == PictureSlot::Background)
        m_form.display().prepform();
    else
        m_form.display().toonkop();
}

void PictureCommands::editPicture(PictureSlot slot)
{
    tstartplanning &guide = m_form.currentGuide();
    const StoredPicture before = storedPicture(guide, slot);
    Tpictureform editor(before, targetSize(slot), &m_form);
    editor.setStartFolder(guide.folder);
    if (m_chooseFile)
        editor.setFileChooser(m_chooseFile);
    if (editor.exec() != QDialog::Accepted || editor.picture() == before)
        return;
    const GuideLook look = lookOf(guide);
    setStoredPicture(guide, slot, editor.picture());
    showPicture(slot);
    m_undoStack->push(new GuideLookCommand(entryText(slot), guide, look, [this, slot] { showPicture(slot); }));
}

} // namespace Lesloper
