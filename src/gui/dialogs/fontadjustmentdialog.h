#pragma once

#include "tools/textadjustment.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace Lesloper {

class StoredColourButton;

// "Aanpassen font en achtergrond": one font and one background for many rich texts of a guide at once.
// "Kleur font" only sets the text colour of the editor window's styles.
class Taanpassenform : public QDialog
{
    Q_OBJECT

public:
    explicit Taanpassenform(QWidget *parent = nullptr);

    // The ticks, the font name ("None" as empty) and the background.
    AdjustSettings settings() const;
    Colour fontColour() const;

private:
    QCheckBox *m_comments;
    QCheckBox *m_lessons;
    QCheckBox *m_onTopFiles;
    QCheckBox *m_linkedGuides;
    QComboBox *m_font;
    StoredColourButton *m_fontColour;
    StoredColourButton *m_background;
};

} // namespace Lesloper
