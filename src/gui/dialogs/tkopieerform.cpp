/*
 * Builds the copy dialog: a file-name box for the source guide and one tick box per CopyPart. The
 * boxes are made from copyBoxes in CopyPart order, so index i of the box array is part i.
 * prepareform disables and clears the boxes the rights forbid, choices reads the ticks back, and
 * OK stays disabled while the file name is empty.
 */
#include "dialogs/tkopieerform.h"

#include "widgets/dialogbuttons.h"
#include "widgets/filenameedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

struct CopyBox
{
    const char *objectName;
    const char *caption;
};

// In the order of CopyPart.
constexpr CopyBox copyBoxes[] = {
    {"checkbox1", "Plaatjes kop en klok"},
    {"checkbox2", "Layout titels kop"},
    {"checkbox3", "Titels"},
    {"checkbox4", "www adres"},
    {"CheckBox5", "Lay-out titels"},
    {"CheckBox6", "Titels items"},
    {"CheckBox7", "Achtergrond"},
    {"CheckBox8", "Layout items"},
    {"CheckBox9", "Items"},
};
// Keeps the table and CopyPart the same length, since both are walked by the same index.
static_assert(std::size(copyBoxes) == std::size_t(CopyPart::Count));

} // namespace

TKopieerform::TKopieerform(QWidget *parent) : QDialog(parent), m_bestandlesloper(new FileNameEdit(this))
{
    setObjectName(QStringLiteral("Kopieerform"));
    setWindowTitle(QStringLiteral("Kopieer vanuit andere lesloper"));
    m_bestandlesloper->setObjectName(QStringLiteral("bestandlesloper"));
    m_bestandlesloper->setFilter(QStringLiteral("Lesloper(*.lsr)|*.lsr"));
    m_bestandlesloper->setDefaultExtension(QStringLiteral("LSR"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Naam lesloper"), this));
    layout->addWidget(m_bestandlesloper);
    setupCheckBoxes();
    for (QCheckBox *box : m_checkBoxes)
        layout->addWidget(box);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    // OK stays disabled until a file name is typed or chosen; bestandlesloperChange keeps it in
    // step with the text.
    m_ok->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // "Help" does nothing here, as it never did; it is not a fault to mend.
    layout->addLayout(cancelOkButtons(*this, m_ok, new QPushButton(QStringLiteral("Help"), this)));
    connect(m_bestandlesloper, &FileNameEdit::textChanged, this, &TKopieerform::bestandlesloperChange);
}

void TKopieerform::setupCheckBoxes()
{
    // Default-constructed choices give each box its starting tick.
    const CopyChoices initial;
    for (std::size_t i = 0; i < m_checkBoxes.size(); ++i) {
        auto *box = new QCheckBox(QString::fromUtf8(copyBoxes[i].caption), this);
        box->setObjectName(QLatin1String(copyBoxes[i].objectName));
        box->setChecked(initial.has(CopyPart(i)));
        m_checkBoxes[i] = box;
    }
}

void TKopieerform::prepareform(const Rights &rights)
{
    for (std::size_t i = 0; i < m_checkBoxes.size(); ++i) {
        // rightForCopyPart maps part i to its entry in rights; a forbidden box is also unticked,
        // so choices reports that part as not chosen.
        const bool allowed = rights[rightForCopyPart(CopyPart(i))];
        m_checkBoxes[i]->setEnabled(allowed);
        if (!allowed)
            m_checkBoxes[i]->setChecked(false);
    }
}

QString TKopieerform::fileName() const
{
    return m_bestandlesloper->text();
}

CopyChoices TKopieerform::choices() const
{
    CopyChoices choices;
    for (std::size_t i = 0; i < m_checkBoxes.size(); ++i)
        choices.set(CopyPart(i), m_checkBoxes[i]->isChecked());
    return choices;
}

void TKopieerform::bestandlesloperChange()
{
    // Any non-empty text enables OK; whether the file exists is not checked here.
    m_ok->setEnabled(!m_bestandlesloper->text().isEmpty());
}

} // namespace Lesloper
