#pragma once

#include <QString>

#include <functional>

namespace Lesloper {

class Platform;

// What the rich-text editor asks of the desktop: a beep when a command finds nothing to do, opening a
// followed link, and the folder that links and picture files are looked up from. The editor's owner sets
// the platform; without one the editor beeps through Qt and opens nothing.
class RichTextDesktop
{
public:
    void setPlatform(Platform *platform) { m_platform = platform; }
    void setLinkFolderSource(std::function<QString()> folder) { m_linkFolder = std::move(folder); }

    QString linkFolder() const { return m_linkFolder ? m_linkFolder() : QString(); }
    void beep() const;
    void openLink(const QString &address) const;

private:
    Platform *m_platform = nullptr;
    std::function<QString()> m_linkFolder;
};

} // namespace Lesloper
