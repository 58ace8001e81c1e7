#pragma once

#include <QIODevice>

namespace Lesloper {

// A device that opens but fails every read and write, as a full disk or a broken connection does: for the
// failure paths of writers and readers.
class FailingDevice final : public QIODevice
{
public:
    FailingDevice() { open(QIODevice::ReadWrite); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

} // namespace Lesloper
