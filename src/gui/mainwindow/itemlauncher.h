#pragma once

#include "mainwindow/formparts.h"

#include <QString>

#include <memory>

namespace Lesloper {

class FirstLaunchFlags;
class GuideCommands;
class GuideDisplay;
class tstarter;

// Starts the student's selected item: companion programs and files through the platform, a linked guide
// through the lifecycle, and "Einde", which leads back from a linked guide or ends the program. Closing
// the window inside a linked guide leads back the same way. An author is asked about the linked guide's
// unsaved changes before it is left.
class ItemLauncher
{
public:
    ItemLauncher(const FormParts &parts, GuideDisplay &display, GuideCommands &commands);
    ~ItemLauncher();

    void TreeView2DblClick();
    void returnFromLinkedGuide();
    // Where the current guide's relative names resolve.
    QString workingFolder() const;

private:
    // True when the item closed the program.
    bool startSelectedItem(tstarter &item);
    void enterLinkedGuide(tstarter &item);
    void leaveLinkedGuide();
    bool einde();

    FormParts m_parts;
    GuideDisplay &m_display;
    GuideCommands &m_commands;
    std::unique_ptr<FirstLaunchFlags> m_launchFlags;
};

} // namespace Lesloper
