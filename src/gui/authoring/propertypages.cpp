/*
 * Builds the property panel for one item: a kind chooser, an on-top position group and a stack of
 * pages, one per kind. Every field is created once and then placed on its page by name. Each field
 * is connected so that a change goes straight into the item through write(); showItem turns this
 * off while it fills the fields from the item. Choosing another kind first asks for the shown item
 * to be committed, then stores the kind and refills the pages. A double-click on some file fields
 * opens that file, or starts the program that makes such files, through the context's platform.
 */
#include "authoring/propertypages.h"

#include "widgets/messagebox.h"

#include "launch/commandline.h"

#include "authoring/itemfilefields.h"
#include "authoring/sectionlists.h"
#include "document/storedname.h"
#include "document/tstarter.h"
#include "platform/platform.h"
#include "widgets/filenameedit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <climits>

namespace Lesloper {

namespace {

// Index of "Einde" in the kind list. The pages are added in the same order, so one index selects
// both. entryForKind clamps a stored kind into 0..10, and chosenKind maps this entry back to
// kindEnd.
constexpr int endEntry = 10;
// Without its lessons file the lessons program still starts, empty.
constexpr int lessonsOpenTag = 8;

// QSpinBox::setValue clamps to the range. A stored value above 9999 or below -1 would therefore be
// shown as the bound, and written back as the bound on the next change.
QSpinBox *percentSpin(const QString &name, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(-1, 9999); // -1: the companion program chooses
    return spin;
}

// The longest section names would make the pages wider than a small screen: the box shows what fits, its
// list shows every name whole.
QComboBox *sectionCombo(const QString &name, const QList<SectionEntry> &entries, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const SectionEntry &entry : entries)
        combo->addItem(entry.text, entry.code);
    // With this policy the closed box asks for room for 16 characters rather than for its longest
    // entry. The popup list is widened to its widest entry, so no name is cut off there.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(16);
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0));
    return combo;
}

// Entry i of the list gets index i. The map combos store that index directly, so their entry order
// is part of what an item stores.
QComboBox *listCombo(const QString &name, const QStringList &entries, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(entries);
    return combo;
}

// Kinds whose page goes with the on-top position group. lessonsToo adds the lessons kind:
// ComboBox4Change passes true and showPositionGroup passes false.
bool showsPositionGroup(int entry, bool lessonsToo)
{
    return entry == kindStatistics || entry == kindGraphing || entry == kindMindMap || entry == kindMap ||
           (lessonsToo && entry == kindLessons);
}

} // namespace

// The order matters. The file fields and map controls must be in m_controls before setupPages
// looks them up by name. connectFields comes last because it wires controls made by every setup
// step.
PropertyPages::PropertyPages(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel8"));
    auto *layout = new QHBoxLayout(this);
    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("Panel12"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(left);
    setupKindGroup();
    setupPositionGroup();
    // The kind combo's parent is the "Programmakeuze" group box, so that box is what goes into the
    // left column.
    leftLayout->addWidget(m_kindChoice->parentWidget());
    leftLayout->addWidget(m_positionGroup);
    leftLayout->addStretch();
    setupFileFields();
    setupMapControls();
    setupPages();
    layout->addWidget(m_pages, 1);
    connectFields();
}

void PropertyPages::setupKindGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Programmakeuze"), this);
    auto *layout = new QVBoxLayout(group);
    // Entry i stands for kind i for every entry but the last, and the page at index i belongs to
    // it.
    m_kindChoice = listCombo(QStringLiteral("ComboBox4"),
                             {QStringLiteral("Geen"), QStringLiteral("Tellix"), QStringLiteral("Plotta"),
                              QStringLiteral("Associaties (starten via file)"), QStringLiteral("Beeld en geluid"),
                              QStringLiteral("Extra Programma"), QStringLiteral("Lesloper"), QStringLiteral("Ideon"),
                              QStringLiteral("Quizzo"), QStringLiteral("Kaart"), QStringLiteral("Einde")},
                             group);
    // Twelve visible rows is more than the eleven entries, so the whole list shows without
    // scrolling.
    m_kindChoice->setMaxVisibleItems(12);
    layout->addWidget(m_kindChoice);
}

void PropertyPages::setupPositionGroup()
{
    m_positionGroup = new QGroupBox(QStringLiteral("Positie ontop tekst in %"), this);
    m_positionGroup->setObjectName(QStringLiteral("GroupBox2"));
    auto *form = new QFormLayout(m_positionGroup);
    m_onTopLeft = percentSpin(QStringLiteral("LMDSpinEdit1"), m_positionGroup);
    m_onTopTop = percentSpin(QStringLiteral("LMDSpinEdit3"), m_positionGroup);
    m_onTopWidth = percentSpin(QStringLiteral("LMDSpinEdit2"), m_positionGroup);
    m_onTopHeight = percentSpin(QStringLiteral("LMDSpinEdit4"), m_positionGroup);
    // The check box writes showOnTop. showPositionGroup refills these five controls only for kinds
    // that show the group.
    m_showOnTop = new QCheckBox(QStringLiteral("Toon"), m_positionGroup);
    m_showOnTop->setObjectName(QStringLiteral("LMDCheckBox1"));
    form->addRow(QStringLiteral("Links"), m_onTopLeft);
    form->addRow(QStringLiteral("Boven"), m_onTopTop);
    form->addRow(QStringLiteral("Breedte"), m_onTopWidth);
    form->addRow(QStringLiteral("Hoogte"), m_onTopHeight);
    form->addRow(m_showOnTop);
}

void PropertyPages::setupFileFields()
{
    // Each entry of itemFileFields() gets one FileNameEdit, registered twice: in m_fileFields for
    // filling and connecting, and in m_controls so that buildPage can place it. Control names must
    // be unique, because QHash::insert under a name already present replaces the earlier widget.
    for (const ItemFileField &definition : itemFileFields()) {
        auto *field = new FileNameEdit(this);
        field->setObjectName(definition.controlName);
        field->setFilter(definition.filter);
        field->setDefaultExtension(definition.defaultExtension);
        // The start folder is asked for each time a dialog opens, so it follows the guide folder
        // and the last choice as they change.
        field->setStartFolderSource([this] { return dialogStartFolder(); });
        // Only a file picked in a dialog moves m_lastChosenFolder; typing a path does not.
        connect(field, &FileNameEdit::fileChosen, this,
                [this](const QString &path) { m_lastChosenFolder = QFileInfo(path).absolutePath(); });
        m_fileFields.insert(definition.controlName, field);
        m_controls.insert(definition.controlName, field);
    }
}

// Each candidate is checked with isDir at the moment of asking, so a folder removed since is
// passed over. Example: for a guide never saved, after a file in folder D was picked, the next
// dialog starts in D. If D is gone, the context's dialogFolder is used, or an empty string when
// that function is not set.
QString PropertyPages::dialogStartFolder() const
{
    if (const QString guideFolder = m_context.guideFolder ? m_context.guideFolder() : QString();
        !guideFolder.isEmpty() && QFileInfo(guideFolder).isDir())
        return guideFolder;
    if (!m_lastChosenFolder.isEmpty() && QFileInfo(m_lastChosenFolder).isDir())
        return m_lastChosenFolder;
    return m_context.dialogFolder ? m_context.dialogFolder() : QString();
}

void PropertyPages::setupMapControls()
{
    // Both section combos carry each entry's code as item data, and the writer in connectFields
    // stores that code, not the index.
    m_statSections = sectionCombo(QStringLiteral("ComboBox2"), statisticsSections(), this);
    m_graphSections = sectionCombo(QStringLiteral("ComboBox1"), graphingSections(), this);
    m_mapStartView = listCombo(QStringLiteral("ComboBox5"),
                               {QStringLiteral("Lege kaart"), QStringLiteral("Kaart"), QStringLiteral("Tabel"),
                                QStringLiteral("Tabel en Kaart"), QStringLiteral("Data"), QStringLiteral("Lijst")},
                               this);
    m_mapLevel = listCombo(QStringLiteral("ComboBox3"),
                           {QStringLiteral("Default"), QStringLiteral("Wijk"), QStringLiteral("Gemeente"),
                            QStringLiteral("Corop"), QStringLiteral("Provincie"), QStringLiteral("Land")},
                           this);
    // The full int range keeps setValue from clamping whatever map number the item stores.
    m_mapNumber = new QSpinBox(this);
    m_mapNumber->setObjectName(QStringLiteral("SpinEdit1"));
    m_mapNumber->setRange(INT_MIN, INT_MAX);
    // Registered by object name so that the map and statistics/graphing pages can place these
    // controls in setupPages.
    for (QWidget *control : {static_cast<QWidget *>(m_statSections), static_cast<QWidget *>(m_graphSections),
                             static_cast<QWidget *>(m_mapStartView), static_cast<QWidget *>(m_mapLevel),
                             static_cast<QWidget *>(m_mapNumber)})
        m_controls.insert(control->objectName(), control);
}

// Pages are added in the order of the kind entries, because showItem and ComboBox4Change select
// page and entry with the same index. Each control name appears in one row only, since adding a
// widget to a page's form makes that page its parent.
void PropertyPages::setupPages()
{
    using Rows = QList<std::pair<QString, QString>>;
    const QString fileName = QStringLiteral("Naam bestand");
    const QString onTop = QStringLiteral("Ontop RVF-bestand");
    const QString section = QStringLiteral("Starten met onderdeel ");
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("Notebook2"));
    m_pages->addWidget(buildPage(QStringLiteral("Algemeen"), QString(), {}));
    m_pages->addWidget(buildPage(QStringLiteral("Tellix"), QStringLiteral("Tellix "),
                                 Rows{{section, QStringLiteral("ComboBox2")},
                                      {fileName, QStringLiteral("bestandtellix")},
                                      {QStringLiteral("Inifile"), QStringLiteral("initellix")},
                                      {onTop, QStringLiteral("TELLIXRTFbestand")},
                                      {QStringLiteral("Ontop Quizzo bestand"), QStringLiteral("Tellixlesbestand")}}));
    m_pages->addWidget(buildPage(QStringLiteral("Plotta"), QStringLiteral("Plotta"),
                                 Rows{{section, QStringLiteral("ComboBox1")},
                                      {fileName, QStringLiteral("PLbestand")},
                                      {QStringLiteral("Inifile"), QStringLiteral("PLinifile")},
                                      {onTop, QStringLiteral("PLRTFbestand")},
                                      {QStringLiteral("Ontop Quizzo bestand"), QStringLiteral("pllesbestand")}}));
    // An empty control name makes buildPage add the label as a plain text line.
    m_pages->addWidget(buildPage(QStringLiteral("Applet"), QStringLiteral("Associaties (Word, Excel etc.)"),
                                 Rows{{QStringLiteral("Programma opstarten via bestand"), QString()},
                                      {fileName, QStringLiteral("LMDFileOpenEdit2")}}));
    m_pages->addWidget(buildPage(QStringLiteral("doc"), QStringLiteral("Beeld en geluid"),
                                 Rows{{fileName, QStringLiteral("LMDFileOpenEdit3")}}));
    m_pages->addWidget(buildPage(QStringLiteral("Extraprogramma"), QStringLiteral("Starten Extra programma"),
                                 Rows{{QStringLiteral("Naam Programma"), QStringLiteral("LMDFileOpenEdit4")},
                                      {fileName, QStringLiteral("LMDFileOpenEdit1")}}));
    m_pages->addWidget(buildPage(QStringLiteral("Lesloper"), QStringLiteral("Lesloper"),
                                 Rows{{fileName, QStringLiteral("bestandstarter")}}));
    m_pages->addWidget(
        buildPage(QStringLiteral("Mindmap"), QStringLiteral("Ideon"),
                  Rows{{fileName, QStringLiteral("bestandmindmap")}, {onTop, QStringLiteral("MindmapRVFbestand")}}));
    m_pages->addWidget(
        buildPage(QStringLiteral("Vragen"), QStringLiteral("Quizzo"),
                  Rows{{fileName, QStringLiteral("bestandvragen")}, {onTop, QStringLiteral("vragenrvfbestand")}}));
    m_pages->addWidget(buildPage(QStringLiteral("Kaart"), QStringLiteral("Kaart"),
                                 Rows{{fileName, QStringLiteral("bestandkaart")},
                                      {QStringLiteral("Nummer Kaart"), QStringLiteral("SpinEdit1")},
                                      {QStringLiteral("Opkomen met"), QStringLiteral("ComboBox5")},
                                      {QStringLiteral("Niveau kaart"), QStringLiteral("ComboBox3")},
                                      {onTop, QStringLiteral("kaartRVFbestand")}}));
    m_pages->addWidget(buildPage(QStringLiteral("Einde"), QString(), {}));
    // The lessons program ignores an on-top file from the item, so its field is never offered.
    auto *pageForm = qobject_cast<QFormLayout *>(m_pages->widget(kindLessons)->layout());
    pageForm->labelForField(m_controls.value(QStringLiteral("vragenrvfbestand")))->hide();
    m_controls.value(QStringLiteral("vragenrvfbestand"))->hide();
    // A stack is as large as its largest page. Only the page shown counts, so that on a small screen an item
    // with a small page shows no scroll bars.
    connect(m_pages, &QStackedWidget::currentChanged, this, [this](int shown) {
        for (int index = 0; index < m_pages->count(); ++index) {
            const auto policy = index == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            m_pages->widget(index)->setSizePolicy(policy, policy);
        }
    });
    // The signal is emitted once by hand, so that the policies already hold for the page shown at
    // start.
    Q_EMIT m_pages->currentChanged(m_pages->currentIndex());
}

// Builds one page as a form: an optional bold heading, then one row per pair. A pair with a
// control name takes the widget registered under that name in m_controls, so the name must be
// registered before this runs.
QWidget *PropertyPages::buildPage(const QString &name, const QString &heading,
                                  const QList<std::pair<QString, QString>> &rows)
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(name);
    auto *form = new QFormLayout(page);
    if (!heading.isEmpty()) {
        auto *title = new QLabel(heading, page);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        form->addRow(title);
    }
    for (const auto &[label, control] : rows) {
        if (control.isEmpty())
            form->addRow(new QLabel(label, page));
        else
            form->addRow(label, m_controls.value(control));
    }
    return page;
}

void PropertyPages::connectFields()
{
    // activated fires only on the author's choice, not on setCurrentIndex. showItem's own
    // selection of the kind therefore does not re-enter ComboBox4Change.
    connect(m_kindChoice, &QComboBox::activated, this, &PropertyPages::ComboBox4Change);
    for (const ItemFileField &definition : itemFileFields()) {
        FileNameEdit *field = m_fileFields.value(definition.controlName);
        // The lambda captures a pointer to the tstarter member, so one connection per field writes
        // its text into that member of whichever item is shown at the time.
        connect(field, &FileNameEdit::textChanged, this, [this, member = definition.field](const QString &text) {
            write([&](tstarter &item) { item.*member = text; });
        });
        // Only fields with an open tag react to a double-click. The tag tells
        // bestandvragenDblClick which companion program to ask the context for.
        if (definition.openTag != ItemFileField::noOpenTag) {
            connect(field, &FileNameEdit::doubleClicked, this,
                    [this, field, tag = definition.openTag] { bestandvragenDblClick(field, tag); });
        }
    }
    const auto sectionWriter = [this](QComboBox *combo, qint32 tstarter::*member) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, member](int index) {
            // Index -1 means no entry is selected, for instance after showSections found no entry
            // for a code. Nothing is written then, so the stored code stays.
            if (index >= 0)
                write([&](tstarter &item) { item.*member = combo->itemData(index).toInt(); });
        });
    };
    sectionWriter(m_statSections, &tstarter::statSection);
    sectionWriter(m_graphSections, &tstarter::graphSection);
    // The map level and the start view store their position in the list, unlike the section
    // combos, which store a code.
    const auto indexWriter = [this](QComboBox *combo, qint32 tstarter::*member) {
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, member](int index) { write([&](tstarter &item) { item.*member = index; }); });
    };
    indexWriter(m_mapLevel, &tstarter::mapLevel);
    indexWriter(m_mapStartView, &tstarter::mapStartView);
    connectSpin(m_mapNumber, &tstarter::mapNumber);
    connectSpin(m_onTopLeft, &tstarter::onTopLeft);
    connectSpin(m_onTopWidth, &tstarter::onTopWidth);
    connectSpin(m_onTopTop, &tstarter::onTopTop);
    connectSpin(m_onTopHeight, &tstarter::onTopHeight);
    connect(m_showOnTop, &QCheckBox::toggled, this,
            [this](bool checked) { write([&](tstarter &item) { item.showOnTop = checked; }); });
}

void PropertyPages::connectSpin(QSpinBox *spin, qint32 tstarter::*field)
{
    connect(spin, &QSpinBox::valueChanged, this,
            [this, field](int value) { write([&](tstarter &item) { item.*field = value; }); });
}

// Every writer goes through here. The change runs on the item the pages point to now, and
// itemEdited follows each single change.
void PropertyPages::write(const std::function<void(tstarter &)> &change)
{
    if (m_suppressItemEdits || !m_item)
        return;
    change(*m_item);
    Q_EMIT itemEdited();
}

// Clamps a stored kind to an entry. Example: kind 100 gives 10, kind 4 gives 4, kind 12 gives 10
// and kind -3 gives 0.
int PropertyPages::entryForKind(qint32 kind)
{
    return qBound(0, kind, endEntry);
}

// The inverse of entryForKind for the entries that exist: entry 10 gives kindEnd, and any other
// entry gives its own index.
qint32 PropertyPages::chosenKind() const
{
    const int entry = m_kindChoice->currentIndex();
    return entry == endEntry ? qint32(kindEnd) : entry;
}

// m_item is replaced before the null test. After showItem(nullptr) the controls keep the old
// values but write nowhere.
void PropertyPages::showItem(tstarter *item)
{
    m_item = item;
    if (!item)
        return;
    // While this flag is set, write() ignores every signal the filling below causes, so showing an
    // item neither changes it nor emits itemEdited. No return lies between setting and clearing
    // it.
    m_suppressItemEdits = true;
    const int entry = entryForKind(item->kind);
    m_kindChoice->setCurrentIndex(entry);
    // The page is set here as well, because setCurrentIndex on the kind combo does not emit
    // activated.
    m_pages->setCurrentIndex(entry);
    showPositionGroup(item);
    for (const ItemFileField &definition : itemFileFields())
        m_fileFields.value(definition.controlName)->setText(item->*definition.field);
    m_mapStartView->setCurrentIndex(item->mapStartView);
    m_mapLevel->setCurrentIndex(item->mapLevel);
    m_mapNumber->setValue(item->mapNumber);
    showSections(item);
    m_suppressItemEdits = false;
}

void PropertyPages::showPositionGroup(tstarter *item)
{
    // For kinds without the group, the spins and the check box are not refilled and keep the
    // values of the item shown before.
    const bool visible = showsPositionGroup(entryForKind(item->kind), false);
    m_positionGroup->setVisible(visible);
    if (!visible)
        return;
    m_onTopLeft->setValue(item->onTopLeft);
    m_onTopWidth->setValue(item->onTopWidth);
    m_onTopTop->setValue(item->onTopTop);
    m_onTopHeight->setValue(item->onTopHeight);
    m_showOnTop->setChecked(item->showOnTop);
}

void PropertyPages::showSections(tstarter *item)
{
    // A stored code that no entry carries shows no entry rather than a stale one.
    m_statSections->setCurrentIndex(firstEntryWithCode(statisticsSections(), item->statSection));
    m_graphSections->setCurrentIndex(firstEntryWithCode(graphingSections(), item->graphSection));
}

// commitRequested goes out first, while the item still has its old kind, so that the shown values
// are committed before anything changes.
void PropertyPages::ComboBox4Change()
{
    Q_EMIT commitRequested();
    const int entry = m_kindChoice->currentIndex();
    m_pages->setCurrentIndex(entry);
    m_positionGroup->setVisible(showsPositionGroup(entry, true));
    // Without an item, only the page and the group follow the choice.
    if (!m_item)
        return;
    // The kind is stored and itemEdited is reported. showItem then refills every control, so the
    // new page shows the item's values.
    m_item->kind = chosenKind();
    Q_EMIT itemEdited();
    showItem(m_item);
}

// A filled field is opened with the desktop's handler for its file. An empty field starts the
// companion program that context.program returns for the tag. Example: an empty field with tag 8
// whose program path is empty resolves to nothing, so Quizzo.exe is started by name; with another
// tag nothing is started.
void PropertyPages::bestandvragenDblClick(const FileNameEdit *field, int openTag)
{
    const QString folder = m_context.guideFolder ? m_context.guideFolder() : QString();
    // Nothing is done without a platform, or when a guide folder is named but is not a directory.
    // An empty folder, for a guide never saved, is allowed.
    if (!m_context.platform || (!folder.isEmpty() && !QFileInfo(folder).isDir()))
        return;
    // An empty field starts the program that makes such files, the way an item starts it.
    const bool startsProgram = field->text().isEmpty();
    const CompanionLocation program =
        startsProgram && m_context.program ? m_context.program(openTag) : CompanionLocation{};
    const QString target = startsProgram ? program.path : field->text();
    // resolveStoredName receives the guide folder, which is also the folder passed to both
    // platform calls.
    const QString resolved = target.isEmpty() ? QString() : resolveStoredName(target, folder);
    QString failure;
    const auto start = [&](const QString &file, const QString &configured) {
        m_context.platform->startProgram({file, {}, quoteArg(file), configured}, folder, &failure, showWarning);
    };
    if (!resolved.isEmpty() && startsProgram)
        start(resolved, program.configured);
    else if (!resolved.isEmpty())
        m_context.platform->openWithDesktop(resolved, folder, &failure, showWarning);
    else if (openTag == lessonsOpenTag)
        start(QStringLiteral("Quizzo.exe"), QString());
    // The failure text is filled by the platform calls and shown once, after the attempt.
    if (!failure.isEmpty())
        showWarning(failure);
}

} // namespace Lesloper
