/*
 * A rich text editor window. The constructor stacks a menu bar, the editor and a status bar,
 * builds the menus from the editor's actions and starts a new document. The window title follows
 * documentFileChanged. On the first show, a .rvf file named as the first argument is loaded.
 * Closing goes through reject, which asks the file actions whether the document may close.
 */
#include "dialogs/trichviewform.h"

#include "editor/richtextarea.h"
#include "editor/richtexteditor.h"
#include "editor/richtextfileactions.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

namespace Lesloper {

using A = RichTextAction;

Trichviewform::Trichviewform(const QStringList &arguments, QWidget *parent)
    : QDialog(parent), m_editor(new RichTextEditor(this)), m_menuBar(new QMenuBar(this)),
      m_statusBar(new QStatusBar(this)), m_arguments(arguments)
{
    setObjectName(QStringLiteral("Trichviewform"));
    // Adds the maximize button that a dialog lacks by default.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto *layout = new QVBoxLayout(this);
    // No margins or spacing, so the menu bar, editor and status bar sit edge to edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_editor, 1);
    layout->addWidget(m_statusBar);
    resize(800, 600);
    // Connected before newDocument is called, so a change signal that newDocument sends already
    // reaches the title.
    connect(m_editor->files(), &RichTextFileActions::documentFileChanged, this, &Trichviewform::documentFileChanged);
    setupMenus();
    m_editor->files()->newDocument();
}

void Trichviewform::setPlatform(Platform *platform)
{
    m_editor->setPlatform(platform);
}

QString Trichviewform::captionFor(const QString &fileName, bool modified)
{
    // "C:/texts/brief.rvf" with unsaved changes gives "brief.rvf (*) - RVF texteditor"; only the
    // file name part of the path is used.
    return QFileInfo(fileName).fileName() + (modified ? QStringLiteral(" (*)") : QString()) +
           QStringLiteral(" - RVF texteditor");
}

void Trichviewform::documentFileChanged(const QString &fileName, bool modified)
{
    setWindowTitle(captionFor(fileName, modified));
}

void Trichviewform::setupMenus()
{
    // Each std::nullopt in a list becomes a separator; the Bestand list ends with one, so
    // Afsluiten stands apart from the entries above it.
    QMenu *file = addMenu(QStringLiteral("&Bestand"), {A::New, A::Open, A::Save, A::SaveAs, A::Export, std::nullopt,
                                                       A::PageSetup, A::PrintPreview, A::Print, std::nullopt});
    // Afsluiten closes the window, which for a dialog goes through reject and so through mayClose.
    QAction *quit = file->addAction(QStringLiteral("&Afsluiten"));
    quit->setObjectName(QStringLiteral("Afsluiten1"));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addMenu(QStringLiteral("&Wijzig"),
            {A::Undo, A::Redo, std::nullopt, A::Cut, A::Copy, A::Paste, A::PasteSpecial, std::nullopt, A::Find,
             A::FindNext, A::Replace, std::nullopt, A::CharCase, std::nullopt, A::InsertPageBreak, A::RemovePageBreak,
             std::nullopt, A::SelectAll});
    addMenu(QStringLiteral("&Paragraaf"),
            {A::Paragraph,      A::ParaBorder,     std::nullopt, A::AlignLeft,   A::AlignCenter,   A::AlignRight,
             A::AlignJustify,   std::nullopt,      A::ParaList,  A::ParaBullets, A::ParaNumbering, std::nullopt,
             A::Hyphenation,    std::nullopt,      A::IndentDec, A::IndentInc,   std::nullopt,     A::LineSpacing100,
             A::LineSpacing150, A::LineSpacing200, std::nullopt, A::ParaColor});
    QMenu *font = addMenu(QStringLiteral("Le&ttertype"), {A::Fonts, A::FontEx, std::nullopt});
    // Submenus are added in between entries of their parent, so Stijl and Grootte follow the font
    // entries and come before the colour entries added next.
    addMenu(font, QStringLiteral("Stijl"),
            {A::FontBold, A::FontItalic, A::FontUnderline, A::FontStrikeout, A::FontAllCaps, A::FontOverline});
    addMenu(font, QStringLiteral("&Grootte"), {A::FontShrink, A::FontGrow, A::FontShrinkOnePoint, A::FontGrowOnePoint});
    addEntries(font, {std::nullopt, A::FontColor, A::FontBackColor});
    addMenu(QStringLiteral("&Beeld"), {A::Background, A::Color, A::FillColor, std::nullopt, A::ItemProperties});
    addMenu(QStringLiteral("&Invoegen"),
            {A::InsertFile, A::InsertPicture, A::InsertHLine, A::InsertHyperlink, A::InsertSymbol});
    QMenu *table =
        addMenu(QStringLiteral("&Tabel"), {A::InsertTable, std::nullopt, A::TableInsertColLeft, A::TableInsertColRight,
                                           A::TableInsertRowsAbove, A::TableInsertRowsBelow, std::nullopt,
                                           A::TableDeleteRows, A::TableDeleteCols, A::TableDeleteTable, std::nullopt});
    addMenu(table, QStringLiteral("S&elect"),
            {A::TableSelectTable, A::TableSelectCols, A::TableSelectRows, A::TableSelectCell});
    addMenu(table, QStringLiteral("Align Cell Contents"),
            {A::TableCellVAlignTop, A::TableCellVAlignMiddle, A::TableCellVAlignBottom, std::nullopt,
             A::TableCellVAlignDefault});
    addMenu(table, QStringLiteral("Cell Borders"),
            {A::TableCellLeftBorder, A::TableCellTopBorder, A::TableCellRightBorder, A::TableCellBottomBorder,
             std::nullopt, A::TableCellAllBorders, A::TableCellNoBorders});
    addEntries(table, {std::nullopt, A::TableSplitCells, A::TableMergeCells, std::nullopt, A::TableGrid, std::nullopt,
                       A::TableProperties});
}

QMenu *Trichviewform::addMenu(QMenu *parent, const QString &title, const RichTextActionList &actions)
{
    // A null parent puts the menu on the menu bar; otherwise the menu becomes a submenu of parent.
    QMenu *menu = parent ? parent->addMenu(title) : m_menuBar->addMenu(title);
    addEntries(menu, actions);
    return menu;
}

void Trichviewform::addEntries(QMenu *menu, const RichTextActionList &actions)
{
    for (const std::optional<RichTextAction> &entry : actions) {
        if (entry)
            menu->addAction(m_editor->action(*entry));
        else
            menu->addSeparator();
    }
}

QMenu *Trichviewform::addMenu(const QString &title, const RichTextActionList &actions)
{
    return addMenu(nullptr, title, actions);
}

bool Trichviewform::event(QEvent *event)
{
    // Status tips from the actions are shown on this window's own status bar, which a dialog does
    // not get otherwise; the event is then consumed.
    if (event->type() == QEvent::StatusTip) {
        m_statusBar->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

void Trichviewform::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_editor->editor()->setFocus(); // the editing surface takes no tab focus, so it is given the focus here
    // FormActivate runs only on the first show, so showing the window again does not reload the
    // argument.
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void Trichviewform::FormActivate()
{
    // Only the first argument is used. It must be an existing file whose suffix is rvf in any
    // letter case, e.g. "Brief.RVF".
    if (m_arguments.isEmpty())
        return;
    const QFileInfo first(m_arguments.constFirst());
    if (first.isFile() && first.suffix().compare(QLatin1String("rvf"), Qt::CaseInsensitive) == 0 &&
        m_editor->files()->load(first.absoluteFilePath()))
        setWindowTitle(first.fileName() + QStringLiteral("- RVF editor"));
}

void Trichviewform::reject()
{
    // When mayClose answers false the dialog stays open; Escape, the close button and Afsluiten
    // all end up here.
    if (m_editor->files()->mayClose())
        QDialog::reject();
}

} // namespace Lesloper
