#pragma once

#include "dialogs/tpictureform.h"
#include "document/storedpicture.h"

#include <QObject>

class QUndoGroup;

namespace Lesloper {

class TstarterForm;

// The picture editor for each picture place of the window, which the header's "Beeld Links", "Beeld Midden"
// and "Beeld Rechts" and the background bands' "Achtergrond bitmap" open. A picture taken on "OK" is one
// step of the build page's undo history.
class PictureCommands : public QObject
{
    Q_OBJECT

public:
    PictureCommands(TstarterForm &form, QUndoGroup *history);

    void editPicture(PicturePlace slot);
    // Answers the editor's open dialog instead of the file dialog.
    void setFileChooser(Tpictureform::FileChooser chooser) { m_chooseFile = std::move(chooser); }

private:
    QSize targetSize(PicturePlace slot) const;
    void showPicture(PicturePlace slot);

    TstarterForm &m_form;
    QUndoGroup *m_history;
    Tpictureform::FileChooser m_chooseFile;
};

} // namespace Lesloper
