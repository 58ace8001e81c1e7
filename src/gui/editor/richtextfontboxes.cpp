/*
 * Links two editable combo boxes to the editing area in both directions. When the caret moves,
 * currentCharFormatChanged reaches editorCurTextStyleChanged, which copies the caret's family and
 * size into the boxes while m_fontBoxesUpdating is raised. With the flag raised, the click
 * handlers it reaches refill the size list but write nothing back. A choice from a list, or Enter
 * in a box's line edit caught by the event filter, runs cmbFontClick or cmbFontSizeClick with the
 * flag lowered. These check the text, beep through the desktop on a bad one, merge the font into
 * the selection and hand the focus back to the area.
 */
#include "editor/richtextfontboxes.h"

#include "editor/richtextarea.h"
#include "editor/richtextdesktop.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>

namespace Lesloper {

RichTextFontBoxes::RichTextFontBoxes(RichTextArea *area, const RichTextDesktop &desktop)
    : m_area(area), m_desktop(desktop), m_fontSizeBox(new QComboBox), m_fontBox(new QComboBox)
{
    m_fontSizeBox->setObjectName(QStringLiteral("cmbFontSize"));
    m_fontBox->setObjectName(QStringLiteral("cmbFont"));
    // The list is filled once with the installed families, so fonts installed later do not appear.
    m_fontBox->addItems(QFontDatabase::families());
    for (QComboBox *box : {m_fontSizeBox, m_fontBox}) {
        box->setEditable(true);
        // NoInsert keeps typed text out of the lists, so they hold only what the code puts there;
        // with no completer, typed names are not finished for the author.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->setMaxVisibleItems(20);
    }
    m_fontSizeBox->setFixedWidth(62);
    m_fontBox->setFixedWidth(145);
    // activated fires only for the author's own choice, not when the code sets an index, so the
    // programmatic updates below do not trigger these handlers.
    connect(m_fontBox, &QComboBox::activated, this, &RichTextFontBoxes::cmbFontClick);
    connect(m_fontSizeBox, &QComboBox::activated, this, &RichTextFontBoxes::cmbFontSizeClick);
    // Enter chooses the typed text; the box must not see the key, or it would report a second choice.
    m_fontBox->lineEdit()->installEventFilter(this);
    m_fontSizeBox->lineEdit()->installEventFilter(this);
    connect(m_area, &QTextEdit::currentCharFormatChanged, this, &RichTextFontBoxes::editorCurTextStyleChanged);
    // The boxes show the caret's font from the start, before any change is reported.
    editorCurTextStyleChanged();
}

bool RichTextFontBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    if (watched == m_fontBox->lineEdit())
        cmbFontClick();
    else if (watched == m_fontSizeBox->lineEdit())
        cmbFontSizeClick();
    else
        return QObject::eventFilter(watched, event);
    return true;
}

void RichTextFontBoxes::editorCurTextStyleChanged()
{
    m_fontBoxesUpdating = true;
    // The guard lowers the flag on every way out of this method.
    const auto lowerFlag = qScopeGuard([this] { m_fontBoxesUpdating = false; });
    const QTextCharFormat format = m_area->currentCharFormat();
    const QStringList families = format.fontFamilies().toStringList();
    // Text with no family of its own shows the document's default font.
    const QString family = families.isEmpty() ? m_area->document()->defaultFont().family() : families.constFirst();
    // MatchFixedString ignores case, so "arial" finds "Arial"; a family that is not installed
    // gives -1, which clears the selection, and the name is shown as typed text instead.
    const int index = m_fontBox->findText(family, Qt::MatchFixedString);
    m_fontBox->setCurrentIndex(index);
    m_fontBox->setEditText(index >= 0 ? m_fontBox->itemText(index) : family);
    // This refreshes the size list for the shown family; the raised flag stops it before anything
    // is applied.
    cmbFontClick();
    // A size of 0 means the text sets none, so the default font's size shows; a size of 10.5
    // points shows as 11 after qRound.
    const qreal size =
        format.fontPointSize() > 0 ? format.fontPointSize() : m_area->document()->defaultFont().pointSizeF();
    m_fontSizeBox->setEditText(QString::number(qRound(size)));
}

void RichTextFontBoxes::cmbFontClick()
{
    const int selected = m_fontBox->currentIndex();
    // An entry counts as chosen only while the edit text still equals it; once the author types
    // over the text, the typed name rules even though an index is still current.
    const bool entryChosen = selected >= 0 && m_fontBox->itemText(selected) == m_fontBox->currentText();
    const QString name = entryChosen ? m_fontBox->itemText(selected) : m_fontBox->currentText();
    fillFontSizes(name);
    if (m_fontBoxesUpdating)
        return;
    // The typed name is looked up without regard to case, so "times new roman" selects the
    // installed entry and applies that entry's own spelling.
    const int index = entryChosen ? selected : m_fontBox->findText(name, Qt::MatchFixedString);
    if (index < 0) {
        m_desktop.beep();
        return;
    }
    m_fontBox->setCurrentIndex(index);
    applyFontFamily(m_fontBox->itemText(index));
    // The focus returns to the area so that typing goes on in the text.
    m_area->setFocus();
}

void RichTextFontBoxes::cmbFontSizeClick()
{
    if (m_fontBoxesUpdating)
        return;
    bool isNumber = false;
    // Only whole numbers pass: "12" applies 12 points, while "12.5", "abc" or "0" beeps and leaves
    // the text as it was.
    const int size = m_fontSizeBox->currentText().trimmed().toInt(&isNumber);
    if (!isNumber || size < 1) {
        m_desktop.beep();
        return;
    }
    applyFontSize(size);
    m_area->setFocus();
}

int RichTextFontBoxes::fontIndex() const
{
    // The lookup ignores case, like the family lookup, and gives -1 when the shown name is not in
    // the list.
    return m_fontBox->findText(m_fontBox->currentText(), Qt::MatchFixedString);
}

int RichTextFontBoxes::fontSizeIndex() const
{
    // The match is exact, so a typed size that is not in the list gives -1, and applySavedFont
    // then leaves the size alone.
    return m_fontSizeBox->findText(m_fontSizeBox->currentText());
}

void RichTextFontBoxes::applySavedFont(int fontIndex, int sizeIndex)
{
    // Out-of-range indexes, such as -1 from fontIndex, are skipped, so a stale saved index changes
    // nothing.
    if (fontIndex >= 0 && fontIndex < m_fontBox->count()) {
        m_fontBox->setCurrentIndex(fontIndex);
        // The handler is called directly because setCurrentIndex does not emit activated; unless
        // an update is under way, it applies the font to the selection.
        cmbFontClick();
    }
    if (sizeIndex >= 0 && sizeIndex < m_fontSizeBox->count()) {
        m_fontSizeBox->setCurrentIndex(sizeIndex);
        cmbFontSizeClick();
    }
}

void RichTextFontBoxes::fillFontSizes(const QString &family)
{
    // The shown text is kept so the size survives the refill even when it is not among the new
    // entries.
    const QString shown = m_fontSizeBox->currentText();
    QList<int> sizes = QFontDatabase::pointSizes(family);
    // A family that lists no sizes falls back to the standard sizes.
    if (sizes.isEmpty())
        sizes = QFontDatabase::standardSizes();
    QStringList texts;
    for (int size : sizes)
        texts.append(QString::number(size));
    QStringList current;
    for (int i = 0; i < m_fontSizeBox->count(); ++i)
        current.append(m_fontSizeBox->itemText(i));
    // Unchanged lists are left alone, which keeps the current index and the edit text as they
    // were.
    if (texts == current)
        return;
    m_fontSizeBox->clear();
    m_fontSizeBox->addItems(texts);
    m_fontSizeBox->setCurrentIndex(m_fontSizeBox->findText(shown));
    // The text is set after the index because findText may give -1, and setting that index would
    // clear the edit text.
    m_fontSizeBox->setEditText(shown);
}

void RichTextFontBoxes::applyFontFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    // Merging sets only the family, so the size, weight and colours of the selection stay; with no
    // selection it applies to the next typed text.
    m_area->mergeCurrentCharFormat(format);
}

void RichTextFontBoxes::applyFontSize(qreal size)
{
    QTextCharFormat format;
    format.setFontPointSize(size);
    m_area->mergeCurrentCharFormat(format);
}

} // namespace Lesloper
