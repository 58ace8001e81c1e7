#pragma once

#include <QObject>

#include <chrono>

namespace Lesloper {

class CollectFilesCommand;
class FileCheckCommand;
class TstarterForm;

// Handing a guide on: "Zipbestand maken" packs the guide with its files after the file check and a save;
// "Update" (and the student's "Controleer updates") fetches the guide's archive from its update address,
// with a progress dialog that can cancel it, and shows the guide again from the files it brought.
class GuidePackageCommands : public QObject
{
    Q_OBJECT

public:
    GuidePackageCommands(TstarterForm &form, FileCheckCommand &fileCheck);

    // The command the zip dialog's "Bestanden verzamelen" runs; without one it is not offered.
    void setCollectCommand(CollectFilesCommand *command) { m_collect = command; }

    void Zipbestandmaken1Click();
    void Updates1Click();

    // How long the download waits for data before it gives up; tests shorten it.
    void setIdleTimeout(std::chrono::milliseconds timeout) { m_idleTimeout = timeout; }

private:
    // Saves the guide and shows the zip dialog; true when the author chose to collect files first.
    bool saveAndOfferZip();

    TstarterForm &m_form;
    FileCheckCommand &m_fileCheck;
    CollectFilesCommand *m_collect = nullptr;
    std::chrono::milliseconds m_idleTimeout{30'000};
};

} // namespace Lesloper
