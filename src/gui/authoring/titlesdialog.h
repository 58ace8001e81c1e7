#pragma once

#include "document/guidelook.h"
#include "document/rights.h"

#include <QDialog>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace Lesloper {

class AnalogClock;
class GuideChoosers;
class BackgroundPreview;

// "Titels en Vormgeving" (TForm2): the whole look of the student view in one modal dialog with the pages
// "KOP" and "ITEMS". It works on a copy of the guide's look that load() gives it; nothing reaches the guide
// until the caller takes look() after "OK". Made once and reused: it keeps the page shown last.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    // Gives the picture for a place, or nothing when the author cancelled (or the file could not be used).
    using PictureSource = std::function<std::optional<PlacePicture>(PicturePlace place)>;

    TForm2(GuideChoosers &choosers, QWidget *parent = nullptr);

    void setPictureSource(PictureSource source) { m_pictureSource = std::move(source); }
    // Takes the working copy and enables every control that the restrictions allow (verwerkrechten).
    void load(const GuideLook &look, const Rights &rights);
    // The working copy as the controls show it now.
    GuideLook look() const;

    // The picture buttons of all four places end here.
    void choosePicture(PicturePlace place);
    void removePicture(PicturePlace place);

Q_SIGNALS:
    void helpRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *setupHeaderPage();
    QWidget *setupItemsPage();
    QGroupBox *setupTitlesGroup();
    QGroupBox *setupClockGroup();
    QGroupBox *setupHeaderBackgroundGroup();
    QGroupBox *setupListTitlesGroup();
    QGroupBox *setupListGroup();
    QGroupBox *setupBackgroundGroup();
    QGroupBox *setupCommentTitleGroup();
    QLayout *setupFoot();
    // Names a control and, when a restriction governs it, keeps it for verwerkrechten.
    void nameControl(QWidget *control, const QString &name);
    QLineEdit *lineEdit(const QString &name, QWidget *parent);
    QToolButton *fontButton(const QString &name, FontRecord GuideLook::*font);
    QPushButton *colourButton(const QString &name, const QString &text, Colour GuideLook::*colour);
    QPushButton *pictureButton(const QString &name, const QString &text, PicturePlace place);
    QPushButton *removeButton(const QString &name, const QString &text, PicturePlace place);
    QFrame *swatch(const QString &name);
    void showLook();
    void showColours();
    void showRemoveButtons();
    void verwerkrechten(const Rights &rights);

    GuideChoosers &m_choosers;
    PictureSource m_pictureSource;
    GuideLook m_look;
    QTabWidget *m_pages;
    QCheckBox *m_centreLines;
    QLineEdit *m_lineEdits[3];
    AnalogClock *m_clock;
    QCheckBox *m_showClock;
    QFrame *m_headerSwatch;
    QFrame *m_titleSwatch;
    QFrame *m_listSwatch;
    QLineEdit *m_listTitle;
    QLineEdit *m_listSubtitle;
    BackgroundPreview *m_preview;
    QLineEdit *m_updateAddress;
    QDateTimeEdit *m_validUntil;
    std::map<PicturePlace, QPushButton *> m_removeButtons;
    std::vector<std::pair<Right, QWidget *>> m_governed;
};

} // namespace Lesloper
