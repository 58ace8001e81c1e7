#pragma once

#include <QByteArray>

#include <memory>

namespace Lesloper {

class tstartplanning;

// Tells whether a guide holds changes that its file does not. It compares what saving would write now with
// what would have been written when the guide was remembered (on becoming current and after each save), kept
// as a copy that shares the guide's bytes, or with the file when that has been written since, so that every
// way of saving counts and merely opening an older file version does not.
class UnsavedChanges
{
public:
    void remember(const tstartplanning &guide);
    bool hasUnsavedChanges(const tstartplanning &guide) const;

private:
    std::shared_ptr<const tstartplanning> m_atStart;
    QByteArray m_fileAtStart;
};

} // namespace Lesloper
