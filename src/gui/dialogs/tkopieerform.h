#pragma once

#include "document/rights.h"
#include "tools/copyfromguide.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

namespace Lesloper {

class FileNameEdit;

// "Kopieer vanuit andere lesloper": the guide file to copy from and the parts to take. Which parts may be
// chosen follows the current guide's restrictions (prepareform).
class TKopieerform : public QDialog
{
    Q_OBJECT

public:
    explicit TKopieerform(QWidget *parent = nullptr);

    // Enables each tick box exactly when its restriction allows it; a disabled box is also cleared.
    void prepareform(const Rights &rights);
    QString fileName() const;
    CopyChoices choices() const;

    FileNameEdit *bestandlesloper() const { return m_bestandlesloper; }
    QCheckBox *checkBox(CopyPart part) const { return m_checkBoxes[std::size_t(part)]; }
    QPushButton *okButton() const { return m_ok; }

private:
    void setupCheckBoxes();
    void bestandlesloperChange();

    FileNameEdit *m_bestandlesloper;
    std::array<QCheckBox *, std::size_t(CopyPart::Count)> m_checkBoxes{};
    QPushButton *m_ok = nullptr;
};

} // namespace Lesloper
