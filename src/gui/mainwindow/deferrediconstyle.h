#pragma once

#include <QProxyStyle>

namespace Lesloper {

// The program's style: the platform's own, except that the toolbar extension icons are read from their
// files only when first drawn. Every menu bar asks for one when it is made, and reading it first loads
// every image-format plugin Qt has, a large part of the program's start-up, for a button that shows only
// when the menus do not fit.
class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace Lesloper
