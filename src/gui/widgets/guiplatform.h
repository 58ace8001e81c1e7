#pragma once

#include "platform/linuxplatform.h"

class QWidget;

namespace Lesloper {

// The Linux platform with the services that need widgets: the beep and the program's help window.
class GuiPlatform final : public LinuxPlatform
{
public:
    void beep() override;
    void showHelp(QWidget *owner);
};

} // namespace Lesloper
