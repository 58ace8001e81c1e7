/*
 * Maps each export format to its short name and back, and gives the SCORM version string.
 */
#include "export/exportformat.h"

#include <array>

namespace Lesloper {

namespace {

// The list exportFormatFromName searches: a format left out here is never found by its name.
constexpr std::array formats{ExportFormat::Site, ExportFormat::ImsContentPackage, ExportFormat::Scorm12,
                             ExportFormat::Scorm2004};

} // namespace

QString exportFormatName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Site:
        return QStringLiteral("site");
    case ExportFormat::ImsContentPackage:
        return QStringLiteral("imscp");
    case ExportFormat::Scorm12:
        return QStringLiteral("scorm12");
    case ExportFormat::Scorm2004:
        return QStringLiteral("scorm2004");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return {};
}

std::optional<ExportFormat> exportFormatFromName(const QString &name)
{
    for (const ExportFormat format : formats) {
        if (exportFormatName(format) == name)
            return format;
    }
    return std::nullopt;
}

QString scormVersion(ExportFormat format)
{
    if (format == ExportFormat::Scorm12)
        return QStringLiteral("1.2");
    return format == ExportFormat::Scorm2004 ? QStringLiteral("2004") : QString();
}

} // namespace Lesloper
