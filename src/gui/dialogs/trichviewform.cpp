#include "dialogs/trichviewform.h"

#include "widgets/richtextarea.h"
#include "widgets/richtexteditor.h"
#include "widgets/richtextfileactions.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *name : list)
        result.append(QString::fromLatin1(name));
    return result;
}

} // namespace

Trichviewform::Trichviewform(const QStringList &arguments, QWidget *parent)
    : QDialog(parent), m_editor(new RichTextEditor(this)), m_menuBar(new QMenuBar(this)),
      m_statusBar(new QStatusBar(this)), m_arguments(arguments)
{
    setObjectName(QStringLiteral("Trichviewform"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_editor, 1);
    layout->addWidget(m_statusBar);
    resize(800, 600);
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
    return QFileInfo(fileName).fileName() + (modified ? QStringLiteral(" (*)") : QString()) +
           QStringLiteral(" - RVF texteditor");
}

void Trichviewform::documentFileChanged(const QString &fileName, bool modified)
{
    setWindowTitle(captionFor(fileName, modified));
}

void Trichviewform::setupMenus()
{
    QMenu *file = addMenu(QStringLiteral("&Bestand"),
                          names({"rvActionNew1", "rvActionOpen1", "rvActionSave1", "rvActionSaveAs1", "rvActionExport1",
                                 "", "rvActionPageSetup1", "rvActionPrintPreview1", "rvActionPrint1", ""}));
    QAction *quit = file->addAction(QStringLiteral("&Afsluiten"));
    quit->setObjectName(QStringLiteral("Afsluiten1"));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addMenu(QStringLiteral("&Wijzig"),
            names({"rvActionUndo1", "rvActionRedo1", "", "rvActionCut1", "rvActionCopy1", "rvActionPaste1",
                   "rvActionPasteSpecial1", "", "rvActionFind1", "rvActionFindNext1", "rvActionReplace1", "",
                   "rvActionCharCase1", "", "rvActionInsertPageBreak1", "rvActionRemovePageBreak1", "",
                   "rvActionSelectAll1"}));
    addMenu(QStringLiteral("&Paragraaf"), names({"rvActionParagraph1",
                                                 "rvActionParaBorder1",
                                                 "",
                                                 "rvActionAlignLeft1",
                                                 "rvActionAlignCenter",
                                                 "rvActionAlignRight1",
                                                 "rvActionAlignJustify1",
                                                 "",
                                                 "rvActionParaList1",
                                                 "rvActionParaBullets1",
                                                 "rvActionParaNumbering1",
                                                 "",
                                                 "rvActionHyphenation1",
                                                 "",
                                                 "rvActionIndentDec1",
                                                 "rvActionIndentInc1",
                                                 "",
                                                 "rvActionLineSpacing1001",
                                                 "rvActionLineSpacing1501",
                                                 "rvActionLineSpacing2001",
                                                 "",
                                                 "rvActionParaColor1"}));
    QMenu *font = addMenu(QStringLiteral("Le&ttertype"), names({"rvActionFonts1", "rvActionFontEx1", ""}));
    addMenu(font, QStringLiteral("Stijl"),
            names({"rvActionFontBold1", "rvActionFontItalic1", "rvActionFontUnderline1", "rvActionFontStrikeout1",
                   "rvActionFontAllCaps1", "rvActionFontOverline1"}));
    addMenu(font, QStringLiteral("&Grootte"),
            names({"rvActionFontShrink1", "rvActionFontGrow1", "rvActionFontShrinkOnePoint1",
                   "rvActionFontGrowOnePoint1"}));
    font->addSeparator();
    font->addAction(m_editor->action(QStringLiteral("rvActionFontColor1")));
    font->addAction(m_editor->action(QStringLiteral("rvActionFontBackColor1")));
    addMenu(QStringLiteral("&Beeld"),
            names({"rvActionBackground1", "rvActionColor1", "rvActionFillColor1", "", "rvActionItemProperties1"}));
    addMenu(QStringLiteral("&Invoegen"), names({"rvActionInsertFile1", "rvActionInsertPicture1", "rvActionInsertHLine1",
                                                "rvActionInsertHyperlink1", "rvActionInsertSymbol1"}));
    QMenu *table =
        addMenu(QStringLiteral("&Tabel"),
                names({"rvActionInsertTable1", "", "rvActionTableInsertColLeft1", "rvActionTableInsertColRight1",
                       "rvActionTableInsertRowsAbove1", "rvActionTableInsertRowsBelow1", "", "rvActionTableDeleteRows1",
                       "rvActionTableDeleteCols1", "rvActionTableDeleteTable1", ""}));
    addMenu(table, QStringLiteral("S&elect"),
            names({"rvActionTableSelectTable1", "rvActionTableSelectCols1", "rvActionTableSelectRows1",
                   "rvActionTableSelectCell1"}));
    addMenu(table, QStringLiteral("Align Cell Contents"),
            names({"rvActionTableCellVAlignTop1", "rvActionTableCellVAlignMiddle1", "rvActionTableCellVAlignBottom1",
                   "", "rvActionTableCellVAlignDefault1"}));
    addMenu(
        table, QStringLiteral("Cell Borders"),
        names({"rvActionTableCellLeftBorder1", "rvActionTableCellTopBorder1", "rvActionTableCellRightBorder1",
               "rvActionTableCellBottomBorder1", "", "rvActionTableCellAllBorders1", "rvActionTableCellNoBorders1"}));
    table->addSeparator();
    for (const char *name : {"rvActionTableSplitCells1", "rvActionTableMergeCells1", "", "rvActionTableGrid1", "",
                             "rvActionTableProperties1"}) {
        if (*name)
            table->addAction(m_editor->action(QString::fromLatin1(name)));
        else
            table->addSeparator();
    }
}

QMenu *Trichviewform::addMenu(QMenu *parent, const QString &title, const QStringList &actionNames)
{
    QMenu *menu = parent ? parent->addMenu(title) : m_menuBar->addMenu(title);
    for (const QString &name : actionNames) {
        if (name.isEmpty())
            menu->addSeparator();
        else
            menu->addAction(m_editor->action(name));
    }
    return menu;
}

QMenu *Trichviewform::addMenu(const QString &title, const QStringList &actionNames)
{
    return addMenu(nullptr, title, actionNames);
}

bool Trichviewform::event(QEvent *event)
{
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
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void Trichviewform::FormActivate()
{
    if (m_arguments.isEmpty())
        return;
    const QFileInfo first(m_arguments.constFirst());
    if (first.isFile() && first.suffix().compare(QLatin1String("rvf"), Qt::CaseInsensitive) == 0 &&
        m_editor->files()->load(first.absoluteFilePath()))
        setWindowTitle(first.fileName() + QStringLiteral("- RVF editor"));
}

void Trichviewform::reject()
{
    if (m_editor->files()->mayClose())
        QDialog::reject();
}

} // namespace Lesloper
