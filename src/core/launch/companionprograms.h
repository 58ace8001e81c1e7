#pragma once

#include "document/settings.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Lesloper {

// A separate program that items start, that the settings locate and that file types are registered for.
// None of them is part of this program: it knows their locations, command lines and file types only.
struct CompanionProgram
{
    QString name;
    qint32 kind; // the item kind that starts it; kindNone for the two that no item starts
    QString InstallationSettings::*location;
    QString InstallationSettings::*path;
    QStringList fileTypes; // extensions with their dot, registered to open with the program
    QString fileClass;     // the name the Windows registry gives those types
};

const QList<CompanionProgram> &companionPrograms();

// The program an item of this kind starts, or nullptr.
const CompanionProgram *companionForKind(qint32 kind);

} // namespace Lesloper
