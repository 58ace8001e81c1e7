/*
 * Shows one place's picture in a fixed-size editor. setPicture decodes the stored picture into
 * m_decoded and calls presenteer. presenteer fits the preview box inside the white panel and shows
 * the image size, or hides the box for an empty picture, and always shows the target size. Openen
 * reads a new file through an injected chooser or the standard open dialog, Schoon empties the
 * picture, and the caller reads picture() afterwards.
 */
#include "dialogs/tpictureform.h"

#include "dialogs/picturefilechoice.h"
#include "document/previewbox.h"
#include "widgets/guidestyle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace Lesloper {

namespace {

// Every child is placed by hand against these two values, and the form cannot be resized.
constexpr QSize formSize(510, 464);
constexpr QRect panelGeometry(8, 8, 289, 305);

QLabel *addSizeRow(QGridLayout *grid, int row, const QString &caption, const QString &objectName)
{
    // These labels get no parent here; adding them to the grid puts them in the group box.
    grid->addWidget(new QLabel(caption), row, 0);
    auto *value = new QLabel;
    value->setObjectName(objectName);
    grid->addWidget(value, row, 1);
    return value;
}

} // namespace

// PaintBox1: draws the decoded picture over its whole area, which bepaalafmetingen has fitted to it.
class PreviewBox : public QWidget
{
public:
    PreviewBox(const QImage &picture, QWidget *parent) : QWidget(parent), m_picture(picture)
    {
        setObjectName(QStringLiteral("PaintBox1"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The image is stretched over the whole box, so its proportions depend on the geometry
        // bepaalafmetingen gives the box.
        painter.drawImage(rect(), m_picture);
    }

private:
    // A reference to the dialog's m_decoded, so the box draws whatever setPicture last decoded and
    // must not outlive the dialog.
    const QImage &m_picture;
};

Tpictureform::Tpictureform(const PlacePicture &picture, QSize target, QWidget *parent)
    : QDialog(parent), m_target(target)
{
    setObjectName(QStringLiteral("pictureform"));
    setWindowTitle(QStringLiteral("Picture Editor"));
    setFixedSize(formSize);
    setupPreview();
    setupSizeGroups();
    setupButtons();
    // The editor holds one picture; a place that has both shows its bitmap, and so takes that one.
    setPicture(picture.bitmap ? PlacePicture{picture.bitmap, std::nullopt} : PlacePicture{std::nullopt, picture.jpeg});
}

void Tpictureform::setupPreview()
{
    m_panel2 = new QWidget(this);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_panel2->setGeometry(panelGeometry);
    m_panel2->setAutoFillBackground(true);
    QPalette white = m_panel2->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_panel2->setPalette(white);
    // Created while m_decoded is still empty; the constructor's setPicture fills it afterwards.
    m_paintBox1 = new PreviewBox(m_decoded, m_panel2);
}

void Tpictureform::setupSizeGroups()
{
    // QRect::right() is left + width - 1, so the groups start at x 312 and are 190 wide.
    const int left = panelGeometry.right() + 16;
    const int width = formSize.width() - left - 8;
    auto *image = new QGroupBox(QStringLiteral("Afmetingen image"), this);
    image->setGeometry(left, panelGeometry.top(), width, 80);
    auto *imageGrid = new QGridLayout(image);
    m_label5 = addSizeRow(imageGrid, 0, QStringLiteral("Breedte"), QStringLiteral("Label5"));
    m_label6 = addSizeRow(imageGrid, 1, QStringLiteral("Hoogte"), QStringLiteral("Label6"));
    auto *screen = new QGroupBox(QStringLiteral("Afmetingen scherm"), this);
    screen->setGeometry(left, panelGeometry.top() + 96, width, 80);
    auto *screenGrid = new QGridLayout(screen);
    m_label7 = addSizeRow(screenGrid, 0, QStringLiteral("Breedte"), QStringLiteral("Label7"));
    m_label8 = addSizeRow(screenGrid, 1, QStringLiteral("Hoogte"), QStringLiteral("Label8"));
}

void Tpictureform::setupButtons()
{
    // The Openen and Schoon buttons sit at y 324, 12 pixels under the panel's last row; Cancel and
    // OK are placed from the form's corner at x 310 and 410, y 420.
    const int belowPanel = panelGeometry.bottom() + 12;
    auto *open = new QPushButton(QStringLiteral("Openen"), this);
    open->setGeometry(panelGeometry.left(), belowPanel, 90, 28);
    auto *clear = new QPushButton(QStringLiteral("Schoon"), this);
    clear->setGeometry(panelGeometry.left() + 100, belowPanel, 90, 28);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(formSize.width() - 200, formSize.height() - 44, 90, 28);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(formSize.width() - 100, formSize.height() - 44, 90, 28);
    ok->setDefault(true);
    connect(open, &QPushButton::clicked, this, &Tpictureform::OpenenClick);
    connect(clear, &QPushButton::clicked, this, &Tpictureform::SchoonClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Tpictureform::setPicture(PlacePicture picture)
{
    m_picture = std::move(picture);
    // Decoding happens once per picture change, not on every paint.
    m_decoded = decodePicture(m_picture.bitmap, m_picture.jpeg);
    presenteer();
}

void Tpictureform::presenteer()
{
    // An empty picture hides the preview and shows "..." for its size; the target size is shown
    // either way.
    if (!m_picture.isEmpty()) {
        m_paintBox1->show();
        bepaalafmetingen();
    } else {
        m_paintBox1->hide();
        m_label5->setText(QStringLiteral("..."));
        m_label6->setText(QStringLiteral("..."));
    }
    m_label7->setText(QString::number(m_target.width()));
    m_label8->setText(QString::number(m_target.height()));
}

void Tpictureform::bepaalafmetingen()
{
    m_label5->setText(QString::number(m_decoded.width()));
    m_label6->setText(QString::number(m_decoded.height()));
    // previewBox places the image size within the panel size. The box is repainted afterwards,
    // because its content may change while its geometry stays the same.
    m_paintBox1->setGeometry(previewBox(m_decoded.size(), m_panel2->size()));
    m_paintBox1->update();
}

void Tpictureform::OpenenClick()
{
    std::optional<PlacePicture> read;
    // An injected chooser gets the filter and its empty answer counts as a cancel; without one,
    // the standard open dialog starts in m_startFolder.
    if (m_chooseFile) {
        const QString fileName = m_chooseFile(this, pictureFileFilter());
        if (!fileName.isEmpty())
            read = readChosenPicture(fileName);
    } else {
        read = askPictureFile(this, m_startFolder);
    }
    // A cancel or a file that cannot be used leaves the current picture in place.
    if (read)
        setPicture(std::move(*read));
}

void Tpictureform::SchoonClick()
{
    // An empty PlacePicture makes presenteer hide the preview.
    setPicture({});
}

} // namespace Lesloper
