#pragma once

#include "mainwindow/formparts.h"

#include <QObject>

namespace Lesloper {

class GuideDisplay;
class TstarterForm;

// The first activation of the main window: it reads the settings, takes the mode and the first guide from
// the command line (or the first "begin*.lsr", or else shows the front page) and sets the window up for
// the author or the student. The authoring environment is installed only when it is needed.
class FormStartUp : public QObject
{
    Q_OBJECT

public:
    FormStartUp(TstarterForm &form, const FormParts &parts, GuideDisplay &display, QObject *parent = nullptr);

    void FormActivate();
    void starteerstekeer();
    void installAuthoring();

private:
    void chooseStartGuide();
    void loadArgumentGuides();
    void applyAuthorMode();
    void applyStudentMode();

    TstarterForm &m_form;
    FormParts m_parts;
    GuideDisplay &m_display;
    bool m_firstActivationDone = false;
    bool m_authoringInstalled = false;
};

} // namespace Lesloper
