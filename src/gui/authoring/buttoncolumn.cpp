/*
 * Builds the build page's command column. The tree commands and a cross of arrow buttons at the
 * top are wired straight to ItemTreeEditor slots. A stretch pushes three more buttons to the
 * bottom, and those are re-emitted as ButtonColumn signals for the owner to handle. The width is
 * fixed once, after every button exists, to fit the widest caption.
 */
#include "authoring/buttoncolumn.h"

#include "authoring/itemtreeeditor.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Lesloper {

namespace {

QPushButton *commandButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus); // the tree keeps the focus, and with it its keys
    QFont font = button->font();
    font.setPointSize(8); // two-line captions fit the narrow column
    button->setFont(font);
    // Two text lines plus 10 px padding: with a line spacing of 13 px the minimum height is 36 px.
    button->setMinimumHeight(button->fontMetrics().lineSpacing() * 2 + 10);
    return button;
}

QToolButton *arrowButton(const QString &name, const QString &arrow, const QString &hint, int width, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(arrow);
    button->setToolTip(hint);
    button->setFixedSize(width, 22);
    button->setFocusPolicy(Qt::NoFocus);
    QFont font = button->font();
    font.setBold(true);
    font.setPixelSize(13);
    button->setFont(font);
    return button;
}

} // namespace

ButtonColumn::ButtonColumn(ItemTreeEditor *editor, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *newItem = commandButton(QStringLiteral("BitBtn1"), QStringLiteral("Nieuw \nitem"), this);
    auto *newSubItem = commandButton(QStringLiteral("BitBtn4"), QStringLiteral("Nieuw \nsub item"), this);
    auto *remove = commandButton(QStringLiteral("BitBtn7"), QStringLiteral("Item\nVerwijderen"), this);
    auto *collapse = commandButton(QStringLiteral("Button4"), QStringLiteral("Collapse"), this);
    auto *expand = commandButton(QStringLiteral("Button5"), QStringLiteral("Expand"), this);
    // The single-line captions drop back to their natural height.
    for (QPushButton *button : {collapse, expand})
        button->setMinimumHeight(0);
    // Connecting with editor as context removes the connections when the editor is destroyed; the
    // argument is 0 for "Nieuw item" and 1 for "Nieuw sub item".
    connect(newItem, &QPushButton::clicked, editor, [editor] { editor->maakopdracht(0); });
    connect(newSubItem, &QPushButton::clicked, editor, [editor] { editor->maakopdracht(1); });
    connect(remove, &QPushButton::clicked, editor, &ItemTreeEditor::BitBtn7Click);
    connect(collapse, &QPushButton::clicked, editor, &ItemTreeEditor::Button4Click);
    connect(expand, &QPushButton::clicked, editor, &ItemTreeEditor::Button5Click);
    // The casts give the initializer list one element type, since it mixes QPushButton with the
    // plain QWidget of the cross.
    for (QWidget *widget :
         {static_cast<QWidget *>(newItem), static_cast<QWidget *>(newSubItem), static_cast<QWidget *>(remove),
          makeMoveCross(editor), static_cast<QWidget *>(collapse), static_cast<QWidget *>(expand)})
        layout->addWidget(widget);
    layout->addStretch();
    auto *onTop = commandButton(QStringLiteral("BitBtn2"), QStringLiteral("Ontop RVF\nTekstverwerker"), this);
    auto *fileCheck = commandButton(QStringLiteral("testFilesButton"), QStringLiteral("Test files"), this);
    auto *titles = commandButton(QStringLiteral("titlesButton"), QStringLiteral("Titels\nVormgeving"), this);
    connect(onTop, &QPushButton::clicked, this, &ButtonColumn::onTopEditorRequested);
    connect(fileCheck, &QPushButton::clicked, this, &ButtonColumn::fileCheckRequested);
    connect(titles, &QPushButton::clicked, this, &ButtonColumn::titlesRequested);
    for (QPushButton *button : {onTop, fileCheck, titles})
        layout->addWidget(button);
    // Runs last, as fitWidestCaption reads the layout's margins and every caption's size hint.
    fitWidestCaption({newItem, newSubItem, remove, collapse, expand, onTop, fileCheck, titles});
}

// The column is as narrow as the design asks, unless a caption line (in the desktop's font) needs more.
void ButtonColumn::fitWidestCaption(const QList<QPushButton *> &buttons)
{
    int widest = 0;
    for (const QPushButton *button : buttons)
        widest = std::max(widest, button->sizeHint().width());
    const QMargins margins = layout()->contentsMargins();
    // With a widest button of 90 px and margins of 4 + 4 the column needs 98 px; designWidth wins
    // when it is larger.
    setFixedWidth(std::max(designWidth, widest + margins.left() + margins.right()));
}

QWidget *ButtonColumn::makeMoveCross(ItemTreeEditor *editor)
{
    auto *cross = new QWidget(this);
    auto *grid = new QGridLayout(cross);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    auto *up =
        arrowButton(QStringLiteral("SpeedButton2"), QStringLiteral("\u2191"), QStringLiteral("Item omhoog"), 23, cross);
    auto *down = arrowButton(QStringLiteral("SpeedButton3"), QStringLiteral("\u2193"), QString(), 23, cross);
    auto *left = arrowButton(QStringLiteral("SpeedButton1"), QStringLiteral("\u2190"),
                             QStringLiteral("Item naar links"), 23, cross);
    auto *right = arrowButton(QStringLiteral("SpeedButton4"), QStringLiteral("\u2192"),
                              QStringLiteral("Item naar rechts"), 24, cross);
    // The four buttons form a cross around an empty middle cell.
    grid->addWidget(up, 0, 1);
    grid->addWidget(left, 1, 0);
    grid->addWidget(right, 1, 2);
    grid->addWidget(down, 2, 1);
    connect(up, &QToolButton::clicked, editor, &ItemTreeEditor::SpeedButton2Click);
    connect(down, &QToolButton::clicked, editor, &ItemTreeEditor::SpeedButton3Click);
    connect(left, &QToolButton::clicked, editor, &ItemTreeEditor::SpeedButton1Click);
    connect(right, &QToolButton::clicked, editor, &ItemTreeEditor::SpeedButton4Click);
    return cross;
}

QAbstractButton *ButtonColumn::button(const QString &objectName) const
{
    // findChild searches recursively, so the arrow buttons inside the cross are found too; an
    // unknown name gives nullptr.
    return findChild<QAbstractButton *>(objectName);
}

} // namespace Lesloper
