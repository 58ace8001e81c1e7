#pragma once

#include <QtGlobal>

#include <vector>

namespace Lesloper {

class tstarter;
class tstartplanning;

// "Reset posities": the student view's standard positions and sizes for the guide, and the column sizes of
// the student's selected item (when there is one) taken from them.
void resetPositions(tstartplanning &guide, tstarter *item);
// Every field resetPositions may change, so that the change can be undone.
std::vector<qint32 *> positionFields(tstartplanning &guide, tstarter *item);

} // namespace Lesloper
