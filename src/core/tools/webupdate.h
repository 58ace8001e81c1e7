#pragma once

#include "tools/download.h"

#include <QString>

namespace Lesloper {

class tstartplanning;

// The archive's name on the server: the file-name part of the name the guide was opened with, with ".zip"
// for its extension.
QString updateRemoteName(const QString &guideFileName);

// The guide's update address as a URL for the remote name: backslashes become "/", "http://" is put in
// front when no scheme is given, a "/" is put between address and name, and the whole is lower-cased.
QString buildUpdateUrl(const QString &updateAddress, const QString &remoteName);

struct WebUpdateResult
{
    QString error; // Dutch; empty when the guide's files were replaced

    bool ok() const { return error.isEmpty(); }
};

// The message when the server has no archive for the guide.
QString noUpdateMessage();

// Downloads the guide's archive from its update address and unpacks it over the guide's folder. Nothing on
// disk changes until the whole archive arrived and passed every check; then the archive beside the guide
// is replaced and the files are moved into place. Reloading the guide is the caller's.
WebUpdateResult runWebUpdate(const tstartplanning &guide, const DownloadOptions &options = {});

} // namespace Lesloper
