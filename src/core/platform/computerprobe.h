#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Lesloper {

// Wine as this computer has it. Nothing here starts Wine's loader; the version comes from "wine --version".
struct WineInstallation
{
    QString program; // the "wine" found on PATH; empty when Wine is not installed
    QString version;
    bool has32Bit = false; // a 32-bit loader: without it Wine cannot start 32-bit Windows programs
    bool has64Bit = false;
    QString prefix; // $WINEPREFIX, else ~/.wine
    bool prefixExists = false;

    bool installed() const { return !program.isEmpty(); }
};

// The application the desktop opens a MIME type with, as "xdg-mime query default" answers.
struct DesktopApplication
{
    QString id;        // the desktop entry, "org.gnome.Evince.desktop"; empty when none is registered
    QString name;      // its Name, when the entry was found
    QString program;   // the program its Exec line starts, when that exists
    QString entryFile; // where the entry lies
};

// What a computer offers the program's items, found as the desktop itself finds it, so that the answers are
// the ones a student's double-click will meet. Tests give answers through the same files and tools in
// temporary folders (PATH, XDG folders, FONTCONFIG_FILE).
class ComputerProbe
{
public:
    virtual ~ComputerProbe() = default;

    virtual WineInstallation wine() = 0;
    virtual DesktopApplication defaultApplication(const QString &mimeType) = 0;
    // The families fontconfig shows for a font name, best first (the font itself when installed); empty
    // when fontconfig's tools are not installed.
    virtual std::optional<QStringList> fontMatch(const QString &family) = 0;
};

class MimeApps;

// Reads the desktop's MIME defaults itself, the freedesktop way, once per probe: a report asks after many
// types, and the desktop's folders do not change while it is made.
class LinuxComputerProbe : public ComputerProbe
{
public:
    LinuxComputerProbe();
    ~LinuxComputerProbe() override;

    WineInstallation wine() override;
    DesktopApplication defaultApplication(const QString &mimeType) override;
    std::optional<QStringList> fontMatch(const QString &family) override;

private:
    std::unique_ptr<MimeApps> m_mimeApps;
};

} // namespace Lesloper
