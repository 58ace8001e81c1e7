#pragma once

#include "tools/overview.h"

#include <QDialog>

class QCheckBox;

namespace Lesloper {

// "Overzicht maken": what the overview of a guide takes in besides the captions.
class Toverzichtform : public QDialog
{
    Q_OBJECT

public:
    explicit Toverzichtform(QWidget *parent = nullptr);

    OverviewOptions options() const;

private:
    QCheckBox *m_comments;
    QCheckBox *m_kindLines;
    QCheckBox *m_onTopTexts;
    QCheckBox *m_linkedGuides;
};

} // namespace Lesloper
