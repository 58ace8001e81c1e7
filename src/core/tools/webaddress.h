#pragma once

#include <QString>

namespace Lesloper {

// The old spellings predate https; a secure address is as plainly a web address as a plain one.
bool namesWebAddressIgnoringCase(const QString &path);

// Media items were only ever given addresses in these spellings; "HTTP://" in capitals is a file name.
bool namesWebAddressAsWritten(const QString &path);

} // namespace Lesloper
