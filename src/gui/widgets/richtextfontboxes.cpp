// The font-name and font-size boxes of the rich-text editor.
#include "widgets/richtexteditor.h"

#include "widgets/richtextarea.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QScopeGuard>

namespace Lesloper {

// Sets both boxes from the format at the cursor while m_fontBoxesUpdating is raised. This way the
// cmbFontClick call below only refills the size list and does not write the font back. The scope
// guard lowers the flag on every return path.
void RichTextEditor::editorCurTextStyleChanged()
{
    m_fontBoxesUpdating = true;
    const auto lowerFlag = qScopeGuard([this] { m_fontBoxesUpdating = false; });
    const QTextCharFormat format = m_area->currentCharFormat();
    const QStringList families = format.fontFamilies().toStringList();
    // A format with no family of its own shows the document's default family.
    const QString family = families.isEmpty() ? document()->defaultFont().family() : families.constFirst();
    // An unlisted family clears the selection (index -1) but is still shown as the box's text.
    const int index = m_fontBox->findText(family, Qt::MatchFixedString);
    m_fontBox->setCurrentIndex(index);
    m_fontBox->setEditText(index >= 0 ? m_fontBox->itemText(index) : family);
    cmbFontClick();
    // A point size of 0 means the format sets none, so the default size is shown; 10.5 pt shows as
    // 11.
    const qreal size = format.fontPointSize() > 0 ? format.fontPointSize() : document()->defaultFont().pointSizeF();
    m_fontSizeBox->setEditText(QString::number(qRound(size)));
}

void RichTextEditor::cmbFontClick()
{
    const int selected = m_fontBox->currentIndex();
    // The current text counts as a chosen entry only when it equals the item at the current index.
    // Otherwise it was typed and is looked up regardless of case, and an unknown name beeps and
    // applies nothing.
    const bool entryChosen = selected >= 0 && m_fontBox->itemText(selected) == m_fontBox->currentText();
    const QString name = entryChosen ? m_fontBox->itemText(selected) : m_fontBox->currentText();
    fillFontSizes(name);
    if (m_fontBoxesUpdating)
        return;
    const int index = entryChosen ? selected : m_fontBox->findText(name, Qt::MatchFixedString);
    if (index < 0) {
        beep();
        return;
    }
    m_fontBox->setCurrentIndex(index);
    applyFontFamily(m_fontBox->itemText(index));
    m_area->setFocus();
}

void RichTextEditor::cmbFontSizeClick()
{
    if (m_fontBoxesUpdating)
        return;
    bool isNumber = false;
    // Text such as 12pt or 0 fails the check below and beeps.
    const int size = m_fontSizeBox->currentText().trimmed().toInt(&isNumber);
    if (!isNumber || size < 1) {
        beep();
        return;
    }
    applyFontSize(size);
    m_area->setFocus();
}

int RichTextEditor::fontIndex() const
{
    return m_fontBox->findText(m_fontBox->currentText(), Qt::MatchFixedString);
}

int RichTextEditor::fontSizeIndex() const
{
    return m_fontSizeBox->findText(m_fontSizeBox->currentText());
}

void RichTextEditor::applySavedFont(int fontIndex, int sizeIndex)
{
    // Indexes outside the current lists are ignored. Each valid one is applied through the same
    // handler a user's pick would run.
    if (fontIndex >= 0 && fontIndex < m_fontBox->count()) {
        m_fontBox->setCurrentIndex(fontIndex);
        cmbFontClick();
    }
    if (sizeIndex >= 0 && sizeIndex < m_fontSizeBox->count()) {
        m_fontSizeBox->setCurrentIndex(sizeIndex);
        cmbFontSizeClick();
    }
}

void RichTextEditor::fillFontSizes(const QString &family)
{
    const QString shown = m_fontSizeBox->currentText();
    // Fonts that report no sizes of their own fall back to Qt's standard list.
    QList<int> sizes = QFontDatabase::pointSizes(family);
    if (sizes.isEmpty())
        sizes = QFontDatabase::standardSizes();
    QStringList texts;
    for (int size : sizes)
        texts.append(QString::number(size));
    QStringList current;
    for (int i = 0; i < m_fontSizeBox->count(); ++i)
        current.append(m_fontSizeBox->itemText(i));
    // When the list is unchanged, the box is left alone. Otherwise the refill clears it, and the
    // shown size is restored afterwards even when it is not in the new list.
    if (texts == current)
        return;
    m_fontSizeBox->clear();
    m_fontSizeBox->addItems(texts);
    m_fontSizeBox->setCurrentIndex(m_fontSizeBox->findText(shown));
    m_fontSizeBox->setEditText(shown);
}

void RichTextEditor::applyFontFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    m_area->mergeCurrentCharFormat(format);
}

void RichTextEditor::applyFontSize(qreal size)
{
    QTextCharFormat format;
    format.setFontPointSize(size);
    m_area->mergeCurrentCharFormat(format);
}

} // namespace Lesloper
