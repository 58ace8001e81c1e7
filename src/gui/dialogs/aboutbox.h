#pragma once

#include <QDialog>

namespace Lesloper {

// "Informatie": the program's icon, name, version and credits, closed with "Sluiten".
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
};

} // namespace Lesloper
