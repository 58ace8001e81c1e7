#pragma once

namespace Lesloper {

class Platform;
class tstartplanning;
struct InstallationSettings;

// "Snelkoppeling maken": registers guides to open with this program and puts a shortcut to the current
// guide on the user's desktop; says what became of it.
void Snelkoppelingmaken1Click(const tstartplanning &guide, Platform &platform);

// The registration that "Associaties Windows" asks for: the companion programs' file types and guides.
// Only a file that could not be written is told.
void registerAssociations(const InstallationSettings &settings, Platform &platform);

} // namespace Lesloper
