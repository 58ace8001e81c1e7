#pragma once

#include "platform/foldertransaction.h"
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

// Downloads the guide's archive from its update address and unpacks it over the guide's folder. Whatever a
// killed update left in the folder is finished or undone first. Nothing on disk changes until the whole
// archive arrived, passed every check and its guide file loaded; then the files move into place as one
// transaction, the archive beside the guide among them and the guide file last. checkpoint is told each
// moment ("download", "checked", then those of the transaction). Reloading the guide is the caller's.
WebUpdateResult runWebUpdate(const tstartplanning &guide, const DownloadOptions &options = {},
                             const Checkpoint &checkpoint = {});

} // namespace Lesloper
