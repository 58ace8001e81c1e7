#pragma once

class QMainWindow;

namespace Lesloper {

class FormPages;
class GuideLifecycle;
class GuideModel;
class MainMenus;
struct FormEnvironment;
struct FormSession;

// The pieces of the main window that its parts share. The window owns them all and outlives every part.
struct FormParts
{
    QMainWindow &window;
    FormEnvironment &environment;
    FormSession &session;
    GuideLifecycle &lifecycle;
    GuideModel &model;
    FormPages &pages;
    MainMenus &menus;
};

} // namespace Lesloper
