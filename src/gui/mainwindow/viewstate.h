#pragma once

class QTreeView;

namespace Lesloper {

// Expansion, top row and selection travel between the two tree views through the items' run-time fields
// expanded, wasTopItem and wasSelected: capture from one view, apply to the other. Both views must show
// a GuideModel.
void captureViewState(QTreeView &view);
void applyViewState(QTreeView &view);

} // namespace Lesloper
