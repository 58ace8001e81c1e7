#pragma once

#include <QHash>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QStackedWidget;

namespace Lesloper {

class FileNameEdit;
class Platform;
class tstarter;

// What the pages need from outside to open a field's file by double-click.
// A companion program: its file on this computer, and its location as the settings hold it, which
// messages name.
struct CompanionLocation
{
    QString path;
    QString configured;
};

struct PropertyPagesContext
{
    Platform *platform = nullptr;
    std::function<QString()> guideFolder;                  // empty when the guide was never saved
    std::function<CompanionLocation(int openTag)> program; // the companion program that opens a tag's files
    // Where the program's file dialogs start when the guide has no folder: the folder used last.
    std::function<QString()> dialogFolder;
};

// The properties of the current item (Panel8): the kind choice, the on-top position group and one page
// per kind. The pages do not own the item; every change of a field is written into it at once. After
// the item is deleted the pages are shown with a null item: they keep its values and write nowhere.
class PropertyPages : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyPages(QWidget *parent = nullptr);

    void setContext(PropertyPagesContext context) { m_context = std::move(context); }

    // The pages' part of toonstarter: fills every control from the item.
    void showItem(tstarter *item);
    tstarter *item() const { return m_item; }

    // The kind the choice stands for: 100 for "Einde", the entry index otherwise.
    qint32 chosenKind() const;

    QComboBox *kindChoice() const { return m_kindChoice; }
    QStackedWidget *pages() const { return m_pages; }
    QGroupBox *positionGroup() const { return m_positionGroup; }
    FileNameEdit *fileField(const QString &controlName) const { return m_fileFields.value(controlName); }

    static int entryForKind(qint32 kind);

Q_SIGNALS:
    // The item being shown must be committed (afsluitenstarter) before the kind changes.
    void commitRequested();
    // A control wrote its value into the item.
    void itemEdited();

private:
    void setupKindGroup();
    void setupPositionGroup();
    void setupPages();
    void setupFileFields();
    void setupMapControls();
    QWidget *buildPage(const QString &name, const QString &heading, const QList<std::pair<QString, QString>> &rows);
    void connectFields();
    void connectSpin(QSpinBox *spin, qint32 tstarter::*field);
    void showSections(tstarter *item);
    void showPositionGroup(tstarter *item);
    // Where the file dialogs of the fields start: the guide's folder; for a guide without one the folder of
    // the file chosen last in these pages, else the program's usual start folder.
    QString dialogStartFolder() const;

    void ComboBox4Change();
    void bestandvragenDblClick(const FileNameEdit *field, int openTag);
    // Writes into the item shown, unless the controls are being filled from it or there is none.
    void write(const std::function<void(tstarter &)> &change);

    PropertyPagesContext m_context;
    QString m_lastChosenFolder;
    tstarter *m_item = nullptr;
    bool m_suppressItemEdits = false;

    QComboBox *m_kindChoice = nullptr;
    QStackedWidget *m_pages = nullptr;
    QGroupBox *m_positionGroup = nullptr;
    QSpinBox *m_onTopLeft = nullptr, *m_onTopTop = nullptr, *m_onTopWidth = nullptr, *m_onTopHeight = nullptr;
    QCheckBox *m_showOnTop = nullptr;
    QComboBox *m_statSections = nullptr, *m_graphSections = nullptr;
    QComboBox *m_mapStartView = nullptr, *m_mapLevel = nullptr;
    QSpinBox *m_mapNumber = nullptr;
    QHash<QString, FileNameEdit *> m_fileFields;
    QHash<QString, QWidget *> m_controls;
};

} // namespace Lesloper
