#pragma once

#include <QString>

namespace Lesloper {

// A stored text field in the words of the program's own screens, for messages about it: "de eerste
// titelregel", "de naam van item "Breuken"". itemCaption is empty for the guide's own fields.
QString fieldDescription(const char *field, const QString &itemCaption);

} // namespace Lesloper
