#pragma once

#include <QString>

#include <optional>

namespace Lesloper {

// What an export writes: a folder to open in a browser, or one zip for a learning platform.
enum class ExportFormat { Site, ImsContentPackage, Scorm12, Scorm2004 };

// "site", "imscp", "scorm12", "scorm2004".
QString exportFormatName(ExportFormat format);
std::optional<ExportFormat> exportFormatFromName(const QString &name);

// The version a SCORM package's pages report with ("1.2", "2004"); empty for the others.
QString scormVersion(ExportFormat format);

} // namespace Lesloper
