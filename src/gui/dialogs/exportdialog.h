#pragma once

#include "export/webexport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Lesloper {

class Notifier;

// "Exporteren naar web": the format, the target (a folder for a site, a zip for a package) and whether linked
// guides and comments go along. The export itself is exportGuide's.
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    // guideFilePath gives the targets offered first: beside the guide, named after it.
    explicit ExportDialog(const QString &guideFilePath, QWidget *parent = nullptr);

    ExportOptions options() const;
    QString target() const;

    QComboBox *formatBox() const { return m_format; }
    QLineEdit *targetEdit() const { return m_target; }

private:
    void formatChanged();
    void browse();
    QString defaultTarget(ExportFormat format) const;

    QString m_guideFilePath;
    QComboBox *m_format;
    QLineEdit *m_target;
    QCheckBox *m_linked;
    QCheckBox *m_comments;
};

// The command: asks with the dialog, exports, and tells what was left out or why nothing could be written.
void Exporterennaarweb1Click(const tstartplanning &guide, const GuideLoadOptions &loadOptions, Notifier &notifier,
                             QWidget *parent);

} // namespace Lesloper
