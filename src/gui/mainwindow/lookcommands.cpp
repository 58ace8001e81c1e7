/*
 * Builds the author's context menus for the header, the titles, the item list and the student
 * view's bands, and turns each entry into an edit of the guide's GuideLook. Every edit goes
 * through change, which copies the current guide's look, applies the edit, and stops if nothing
 * differs. Otherwise change wraps the new look in a ChangeLookCommand whose callback redraws
 * through one chosen GuideDisplay member, refreshes the check marks and emits lookChanged. Colour,
 * font and text entries first ask through GuideChoosers or askText, and a cancelled choice changes
 * nothing. The titles dialog is built on first use and reused after that.
 */
#include "mainwindow/lookcommands.h"

#include "authoring/buildpage.h"
#include "authoring/lookcommand.h"
#include "authoring/numberscommand.h"
#include "authoring/titlesdialog.h"
#include "dialogs/picturefilechoice.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/formpages.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/mainmenus.h"
#include "studentview/headerpanel.h"
#include "studentview/studentview.h"
#include "widgets/asktext.h"
#include "widgets/guidechoosers.h"
#include "widgets/helpwindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTreeView>

#include <tuple>
#include <utility>

namespace Lesloper {

namespace {

QMenu *makeMenu(const QString &name, QWidget *parent)
{
    // The window is the menu's parent, so the window owns and frees it.
    auto *menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
}

} // namespace

LookCommands::LookCommands(const FormParts &parts, GuideDisplay &display, QObject *parent)
    : QObject(parent), m_parts(parts), m_display(display), m_choosers(new GuideChoosers(&parts.window)),
      m_headerMenu(makeMenu(QStringLiteral("PopupMenu3"), &parts.window)),
      m_titleMenu(makeMenu(QStringLiteral("PopupMenu2"), &parts.window)),
      m_itemListMenu(makeMenu(QStringLiteral("PopupMenu1"), &parts.window)),
      m_backgroundMenu(makeMenu(QStringLiteral("PopupMenu5"), &parts.window))
{
    setupHeaderMenu();
    setupTitleMenu();
    setupItemListMenu();
    setupBackgroundMenu();
    // Connected after the setup calls because showTicks dereferences m_clockEntry and
    // m_centreEntry, which only setupHeaderMenu fills.
    connect(m_parts.menus.action(MainAction::Plek1), &QAction::triggered, this, &LookCommands::Plek1Click);
    for (const auto changed : {&GuideLifecycle::replaced, &GuideLifecycle::entered, &GuideLifecycle::left})
        connect(&m_parts.lifecycle, changed, this, &LookCommands::showTicks);
}

LookCommands::~LookCommands() = default;

void LookCommands::setupHeaderMenu()
{
    QMenu *menu = m_headerMenu;
    addEntry(menu, QStringLiteral("Kleur kop"), QStringLiteral("Kleurkop1"),
             [this] { changeColour(QStringLiteral("Kleur kop"), &GuideLook::headerColour, &GuideDisplay::prepform); });
    // Example: "Midden" yields the caption "Beeld Midden" and the object name "BeeldMidden1".
    const std::pair<const char *, PicturePlace> pictures[] = {
        {"Links", PicturePlace::Left}, {"Midden", PicturePlace::Middle}, {"Rechts", PicturePlace::Right}};
    for (const auto &[side, place] : pictures) {
        addEntry(menu, QStringLiteral("Beeld ") + QLatin1String(side),
                 QStringLiteral("Beeld") + QLatin1String(side) + u'1', [this, place] { editPicture(place); });
    }
    // Called here so that the clock submenu and the line entries sit between the pictures and the
    // centring entry.
    setupClockMenu();
    setupLinesMenu();
    // The edit flips the guide's stored value rather than reading the action's tick; change then
    // sets the tick from the guide.
    m_centreEntry = addEntry(menu, QStringLiteral("Teksten centreren"), QStringLiteral("Tekstencentreren1"), [this] {
        change(
            QStringLiteral("Teksten centreren"),
            [](GuideLook &look) { look.centerHeaderLines = !look.centerHeaderLines; }, &GuideDisplay::prepform);
    });
    m_centreEntry->setCheckable(true);
    attach(menu, m_parts.pages.header());
}

void LookCommands::setupLinesMenu()
{
    QMenu *menu = m_headerMenu;
    // All text entries are added before any font entry. Example: "tweede" gives "Tekst tweede
    // regel" named "Teksttweederegel1".
    const std::tuple<const char *, QString GuideLook::*, FontRecord GuideLook::*> lines[] = {
        {"eerste", &GuideLook::line1Text, &GuideLook::line1Font},
        {"tweede", &GuideLook::line2Text, &GuideLook::line2Font},
        {"derde", &GuideLook::line3Text, &GuideLook::line3Font},
    };
    for (const auto &[ordinal, text, font] : lines) {
        const QString caption = QStringLiteral("Tekst %1 regel").arg(QLatin1String(ordinal));
        addEntry(menu, caption, QStringLiteral("Tekst%1regel1").arg(QLatin1String(ordinal)),
                 [this, caption, text] { changeText(caption, text); });
    }
    for (const auto &[ordinal, text, font] : lines) {
        const QString caption = QStringLiteral("Font %1 regel").arg(QLatin1String(ordinal));
        addEntry(menu, caption, QStringLiteral("Font%1regel1").arg(QLatin1String(ordinal)),
                 [this, caption, font] { changeFont(caption, font); });
    }
}

void LookCommands::setupClockMenu()
{
    QMenu *clock = m_headerMenu->addMenu(QStringLiteral("Klok"));
    clock->menuAction()->setObjectName(QStringLiteral("Klok1"));
    // Clock changes redraw through toonklok instead of prepform.
    m_clockEntry = addEntry(clock, QStringLiteral("Toon klok"), QStringLiteral("Toonklok1"), [this] {
        change(
            QStringLiteral("Toon klok"), [](GuideLook &look) { look.showClock = !look.showClock; },
            &GuideDisplay::toonklok);
    });
    m_clockEntry->setCheckable(true);
    const std::tuple<const char *, const char *, Colour GuideLook::*> hands[] = {
        {"Kleur urenwijzer", "Kleururenwijzer1", &GuideLook::hourHandColour},
        {"Kleur minutenwijzer", "Kleurminutenwijzer1", &GuideLook::minuteHandColour},
        {"kleur secondenwijzer", "Kleursecondenwijzer1", &GuideLook::secondHandColour},
    };
    for (const auto &[text, name, colour] : hands) {
        const QString caption = QString::fromUtf8(text);
        addEntry(clock, caption, QLatin1String(name),
                 [this, caption, colour] { changeColour(caption, colour, &GuideDisplay::toonklok); });
    }
}

void LookCommands::setupTitleMenu()
{
    QMenu *menu = m_titleMenu;
    addEntry(menu, QStringLiteral("Achtergrondkleur"), QStringLiteral("Achtergrondkleur1"), [this] {
        changeColour(QStringLiteral("Achtergrondkleur"), &GuideLook::titleBackColour, &GuideDisplay::prepform);
    });
    addEntry(menu, QStringLiteral("Tekst titel"), QStringLiteral("Teksttitel1"),
             [this] { changeText(QStringLiteral("Tekst titel"), &GuideLook::listTitle); });
    addEntry(menu, QStringLiteral("Tekst subtitel"), QStringLiteral("Tekstsubtitel1"),
             [this] { changeText(QStringLiteral("Tekst subtitel"), &GuideLook::listSubtitle); });
    addEntry(menu, QStringLiteral("Font titel"), QStringLiteral("Fonttitel1"),
             [this] { changeFont(QStringLiteral("Font titel"), &GuideLook::listTitleFont); });
    addEntry(menu, QStringLiteral("Font subtitel"), QStringLiteral("Fontsubtitel1"),
             [this] { changeFont(QStringLiteral("Font subtitel"), &GuideLook::listSubtitleFont); });
    BuildPage *buildPage = m_parts.pages.buildPage();
    // The title and subtitle labels share one menu.
    attach(menu, buildPage->titleLabel());
    attach(menu, buildPage->subtitleLabel());
}

void LookCommands::setupItemListMenu()
{
    addEntry(m_itemListMenu, QStringLiteral("Font itemlijst"), QStringLiteral("Fontitemlijst1"),
             [this] { changeFont(QStringLiteral("Font itemlijst"), &GuideLook::itemListFont); });
    addEntry(m_itemListMenu, QStringLiteral("Kleur itemlijst"), QStringLiteral("Kleuritemlijst1"), [this] {
        changeColour(QStringLiteral("Kleur itemlijst"), &GuideLook::listColour, &GuideDisplay::prepform);
    });
    attach(m_itemListMenu, m_parts.pages.TreeView2());
}

void LookCommands::setupBackgroundMenu()
{
    addEntry(m_backgroundMenu, QStringLiteral("Achtergrond bitmap"), QStringLiteral("Achtergrondbitmap1"),
             [this] { editPicture(PicturePlace::Background); });
    // Every band gets the same background menu.
    for (QWidget *band : m_parts.pages.studentView()->bands())
        attach(m_backgroundMenu, band);
}

QAction *LookCommands::addEntry(QMenu *menu, const QString &text, const QString &name,
                                const std::function<void()> &handler)
{
    QAction *entry = menu->addAction(text);
    entry->setObjectName(name);
    // With this as the context object, the handler is disconnected once LookCommands is destroyed.
    connect(entry, &QAction::triggered, this, handler);
    return entry;
}

void LookCommands::attach(QMenu *menu, QWidget *widget)
{
    Q_ASSERT(widget);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // A list reports the point in its viewport.
    auto *view = qobject_cast<QAbstractScrollArea *>(widget);
    QWidget *origin = view ? view->viewport() : widget;
    // The menu is the context object, so the connection ends with the menu.
    connect(widget, &QWidget::customContextMenuRequested, menu,
            [menu, origin](const QPoint &point) { menu->popup(origin->mapToGlobal(point)); });
}

QAction *LookCommands::entry(const QString &objectName) const
{
    // findChild searches recursively, so actions inside the clock submenu are found too. The first
    // match in this menu order wins, and nullptr means no menu has the name.
    for (QMenu *menu : {m_headerMenu, m_titleMenu, m_itemListMenu, m_backgroundMenu}) {
        if (auto *found = menu->findChild<QAction *>(objectName))
            return found;
    }
    return nullptr;
}

tstartplanning &LookCommands::guide() const
{
    return m_parts.lifecycle.current();
}

void LookCommands::showTicks()
{
    // Both ticks are read from the current guide, so they follow replace, enter and leave.
    m_clockEntry->setChecked(guide().showClock);
    m_centreEntry->setChecked(guide().centerHeaderLines);
}

TForm2 *LookCommands::titlesDialog()
{
    // Built once and parented to the window; later calls return the same dialog.
    if (!m_titlesDialog) {
        m_titlesDialog = new TForm2(*m_choosers, &m_parts.window);
        // The folder is read when a picture is asked for, so the dialog always uses the current
        // guide's folder.
        m_titlesDialog->setPictureSource(
            [this](PicturePlace) { return askPictureFile(m_titlesDialog, guide().folder); });
        connect(m_titlesDialog, &TForm2::helpRequested, this,
                [this] { HelpWindow::showPage(m_titlesDialog, QStringLiteral("vormgeving.html")); });
    }
    return m_titlesDialog;
}

void LookCommands::Plek1Click()
{
    m_display.afsluitenstarter();
    TForm2 *dialog = titlesDialog();
    // Loaded afresh each time from the current guide's look and rights, so the reused dialog never
    // keeps a previous guide's values.
    dialog->load(lookOf(guide()), guide().rights);
    if (dialog->exec() == QDialog::Accepted)
        applyTitlesDialog();
}

void LookCommands::applyTitlesDialog()
{
    // The whole look is replaced by the dialog's look, and the redraw uses prepareform rather than
    // prepform.
    change(
        QStringLiteral("Titels en vormgeving"), [this](GuideLook &look) { look = titlesDialog()->look(); },
        &GuideDisplay::prepareform);
}

void LookCommands::editPicture(PicturePlace place)
{
    // When no picture editor is set, the picture entries do nothing.
    if (m_pictureEditor)
        m_pictureEditor(place);
}

void LookCommands::change(const QString &text, const std::function<void(GuideLook &)> &edit,
                          void (GuideDisplay::*shown)())
{
    // The edit works on a copy; the guide itself changes only through the command.
    GuideLook look = lookOf(guide());
    edit(look);
    // Example: choosing the colour already stored gives an equal look, so no undo step is made;
    // showTicks undoes a tick the action toggled.
    if (look == lookOf(guide())) {
        showTicks(); // a toggled tick goes back to what the guide says
        return;
    }
    // The callback captures the member pointer and calls it through m_display, so one helper
    // serves prepform, toonklok and prepareform.
    auto *step = new ChangeLookCommand(text, guide(), std::move(look), [this, shown] {
        (m_display.*shown)();
        showTicks();
        Q_EMIT lookChanged();
    });
    doStep(m_history, step);
}

void LookCommands::changeColour(const QString &text, Colour GuideLook::*colour, void (GuideDisplay::*shown)())
{
    // An empty optional from the chooser leaves the look alone.
    if (const std::optional<Colour> chosen = m_choosers->chooseColour(lookOf(guide()).*colour))
        change(
            text, [&](GuideLook &look) { look.*colour = *chosen; }, shown);
}

void LookCommands::changeFont(const QString &text, FontRecord GuideLook::*font)
{
    if (const std::optional<FontRecord> chosen = m_choosers->chooseFont(lookOf(guide()).*font))
        change(
            text, [&](GuideLook &look) { look.*font = *chosen; }, &GuideDisplay::prepform);
}

void LookCommands::changeText(const QString &caption, QString GuideLook::*text)
{
    // The answer starts as the current text, so the prompt shows it; if askText returns false,
    // nothing changes.
    QString answer = lookOf(guide()).*text;
    if (askText(caption, QStringLiteral("Geef naam"), answer))
        change(
            caption, [&](GuideLook &look) { look.*text = answer; }, &GuideDisplay::prepform);
}

} // namespace Lesloper
