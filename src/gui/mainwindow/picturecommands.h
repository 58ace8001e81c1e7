#pragma once

#include "dialogs/tpictureform.h"
#include "document/storedpicture.h"

#include <QObject>

class QMenu;
class QUndoStack;

namespace Lesloper {

class TstarterForm;

// The picture editor for each picture place of the window: the header's "Beeld Links", "Beeld Midden" and
// "Beeld Rechts" and the background bands' "Achtergrond bitmap" (PopupMenu5). A picture taken on "OK" is
// one step of the build page's undo history.
class PictureCommands : public QObject
{
    Q_OBJECT

public:
    PictureCommands(TstarterForm &form, QUndoStack *undoStack);

    void editPicture(PictureSlot slot);
    // Answers the editor's open dialog instead of the file dialog.
    void setFileChooser(Tpictureform::FileChooser chooser) { m_chooseFile = std::move(chooser); }

private:
    void setupHeaderEntries();
    void setupBandMenu();
    QSize targetSize(PictureSlot slot) const;
    void showPicture(PictureSlot slot);

    TstarterForm &m_form;
    QUndoStack *m_undoStack;
    Tpictureform::FileChooser m_chooseFile;
};

} // namespace Lesloper
