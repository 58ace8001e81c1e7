#pragma once

#include <QObject>

class QComboBox;

namespace Lesloper {

class RichTextArea;
class RichTextDesktop;

// The font-name and font-size boxes of the rich-text editor. They show the caret's font without writing it
// back, and apply a chosen or typed name or size to the selection; an unknown name or a size that is not a
// whole number gives a beep. The boxes themselves go into the editor's font toolbar, which owns them.
class RichTextFontBoxes : public QObject
{
    Q_OBJECT

public:
    RichTextFontBoxes(RichTextArea *area, const RichTextDesktop &desktop);

    QComboBox *fontBox() const { return m_fontBox; }
    QComboBox *fontSizeBox() const { return m_fontSizeBox; }

    void editorCurTextStyleChanged();
    void cmbFontClick();
    void cmbFontSizeClick();
    // List positions of the shown name and size, to start later text in them with applySavedFont.
    int fontIndex() const;
    int fontSizeIndex() const;
    void applySavedFont(int fontIndex, int sizeIndex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillFontSizes(const QString &family);
    void applyFontFamily(const QString &family);
    void applyFontSize(qreal size);

    RichTextArea *m_area;
    const RichTextDesktop &m_desktop;
    QComboBox *m_fontSizeBox;
    QComboBox *m_fontBox;
    bool m_fontBoxesUpdating = false;
};

} // namespace Lesloper
