#pragma once

#include "document/storedpicture.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QLabel;

namespace Lesloper {

class PreviewBox;

// The picture editor "Picture Editor": one picture place's picture, previewed in a fixed panel beside its
// own size and the size of the place it will fill. It works on its own copy; the caller takes picture()
// into the guide on "OK".
class Tpictureform : public QDialog
{
    Q_OBJECT

public:
    // Answers the open dialog with a file name; empty is a cancel.
    using FileChooser = std::function<QString(QWidget *parent, const QString &filter)>;

    Tpictureform(const PlacePicture &picture, QSize target, QWidget *parent = nullptr);

    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setStartFolder(const QString &folder) { m_startFolder = folder; }
    const PlacePicture &picture() const { return m_picture; }

    void presenteer();
    void OpenenClick();
    void SchoonClick();

private:
    void setupPreview();
    void setupSizeGroups();
    void setupButtons();
    void bepaalafmetingen();
    void setPicture(PlacePicture picture);

    PlacePicture m_picture;
    QImage m_decoded;
    QSize m_target;
    QWidget *m_panel2 = nullptr;
    PreviewBox *m_paintBox1 = nullptr;
    QLabel *m_label5 = nullptr;
    QLabel *m_label6 = nullptr;
    QLabel *m_label7 = nullptr;
    QLabel *m_label8 = nullptr;
    FileChooser m_chooseFile;
    QString m_startFolder;
};

} // namespace Lesloper
