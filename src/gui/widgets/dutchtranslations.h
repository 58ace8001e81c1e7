#pragma once

namespace Lesloper {

// Qt's own dialogs (file, colour, font, print, the calendar, standard buttons) speak Dutch like the rest of
// the program: installs Qt's Dutch translations and makes Dutch the default locale. False when the
// translations are not installed; the dialogs then stay in English.
bool installDutchTranslations();

} // namespace Lesloper
