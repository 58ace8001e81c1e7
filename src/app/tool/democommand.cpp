/*
 * Runs the demo command. It writes a small example into the given folder: a picture plaatje.jpg, a
 * linked guide rekenen.lsr, and a main guide demo.lsr that refers to both. It then prints the main
 * guide's absolute path. The pictures are drawn with QPainter as gradients, discs and letters and
 * kept as JPEG bytes. Item comments are written as HTML, laid out by QTextDocument and stored as
 * RVF. The linked guide is saved before the main one, and failing to make the folder, write the
 * picture or save a guide ends the command with status 1.
 */
#include "toolcommand.h"

#include "document/guidefile.h"
#include "document/notifier.h"
#include "richtext/richtext.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>

namespace Lesloper {

namespace {

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 90 on Qt's 0 to 100 scale; the JPEG stays in memory and is not written to disk here.
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

QImage gradientPicture(QSize size, const QColor &from, const QColor &to)
{
    // RGB32 has no alpha, and the gradient below paints every pixel, so none of the image's
    // starting contents remain.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // The gradient runs from the top-left to the bottom-right corner, so the colour changes
    // diagonally.
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    return image;
}

// A header picture: a coloured disc with a letter, so that left and right are easy to tell apart.
QImage badge(const QColor &colour, const QString &letter)
{
    // 188 by 111 pixels; the disc of radius 45 centred at (94, 55) reaches from y 10 to y 100,
    // inside the height.
    QImage image = gradientPicture(QSize(188, 111), colour.lighter(170), colour.lighter(120));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    // The pen draws a 4-pixel white ring around the disc.
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(QPointF(94, 55), 45, 45);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(48);
    font.setBold(true);
    painter.setFont(font);
    // The letter is centred in the whole image, which is about where the disc's centre lies.
    painter.drawText(image.rect(), Qt::AlignCenter, letter);
    return image;
}

QImage backgroundPicture()
{
    // A 1024 by 640 gradient from blue to green.
    QImage image = gradientPicture(QSize(1024, 640), QColor(40, 120, 200), QColor(120, 200, 140));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        // An alpha of 28 out of 255 makes each circle a faint white wash, lighter where circles
        // overlap.
        painter.setBrush(QColor(255, 255, 255, 28));
        // The modulo keeps each centre inside the image: for i = 7 it is (1211 % 1024, 679 % 640)
        // = (187, 39). Radii grow by 7, from 60 up to 137.
        painter.drawEllipse(QPointF((i * 173) % 1024, (i * 97) % 640), 60 + i * 7, 60 + i * 7);
    }
    return image;
}

tRVF comment(const QString &html)
{
    QTextDocument document;
    // This font applies wherever the HTML sets no font of its own.
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 11));
    document.setHtml(html);
    return writeRvf(document);
}

tstarter *addItem(tstartplanning &guide, tstarter &parent, const QString &caption, qint32 kind,
                  const QString &html = QString())
{
    tstarter *item = parent.addChild(newItem(guide, caption));
    item->kind = kind;
    // An empty html means no comment: hasComment is false and comment stays as newItem left it.
    item->hasComment = !html.isEmpty();
    if (item->hasComment)
        item->comment = comment(html);
    return item;
}

std::unique_ptr<tstartplanning> emptyGuide(const QString &title, const QString &subtitle)
{
    auto guide = defaultNewGuide();
    // The default guide's items are removed, so only the demo's own items appear.
    guide->root->children.clear();
    guide->line1Text = title;
    guide->line2Text = subtitle;
    guide->line3Text = QStringLiteral("Dubbelklik op een item om het te starten");
    guide->line1Font = FontRecord::fromPoints(QStringLiteral("Arial"), 24, FontRecord::Bold);
    guide->line2Font = FontRecord::fromPoints(QStringLiteral("Arial"), 12);
    guide->line3Font = FontRecord::fromPoints(QStringLiteral("Arial"), 10, FontRecord::Italic);
    guide->listTitle = QStringLiteral("Opdrachten");
    guide->listSubtitle = QStringLiteral("kies een item");
    guide->listTitleFont = FontRecord::fromPoints(QStringLiteral("Arial"), 12, FontRecord::Bold);
    guide->listSubtitleFont = FontRecord::fromPoints(QStringLiteral("Arial"), 10);
    guide->commentTitleFont = FontRecord::fromPoints(QStringLiteral("Arial"), 12, FontRecord::Bold);
    guide->listPanelWidth = 320;
    guide->headerColour = 0x96E6FF; // stored as blue, green, red: a light orange
    return guide;
}

void fillMainGuide(tstartplanning &guide)
{
    // Left and right get different colours and letters, so they are easy to tell apart in the
    // header.
    guide.leftPictureJpeg = jpegBytes(badge(QColor(230, 120, 30), QStringLiteral("L")));
    guide.rightPictureJpeg = jpegBytes(badge(QColor(40, 140, 90), QStringLiteral("R")));
    guide.backgroundJpeg = jpegBytes(backgroundPicture());
    tstarter &root = *guide.root;
    addItem(guide, root, QStringLiteral("Welkom"), kindNone,
            QStringLiteral("<h2 style='color:#0000c0'>Welkom</h2><p>Dit is een kleine lesloper om het programma te "
                           "leren kennen. Klik op een item om hier de uitleg te lezen; dubbelklik om het te "
                           "starten.</p><p>Een item zonder handje geeft alleen informatie, zoals dit.</p>"));
    tstarter *media = addItem(guide, root, QStringLiteral("Beeld en web"), kindNone,
                              QStringLiteral("<p>Deze items openen een plaatje en een webpagina met het "
                                             "programma dat daarvoor op de computer staat.</p>"));
    // addItem returns the new item, so its file can be set straight on the result.
    addItem(guide, *media, QStringLiteral("Een plaatje bekijken"), kindMedia,
            QStringLiteral("<p>Opent <b>plaatje.jpg</b> uit de map van deze lesloper.</p>"))
        ->mediaFile = QStringLiteral("plaatje.jpg");
    // A web address also serves as a media file here.
    addItem(guide, *media, QStringLiteral("Een webpagina openen"), kindMedia,
            QStringLiteral("<p>Opent de webpagina van Qt. Je kunt ook op de koppeling klikken: "
                           "<a href='https://www.qt.io/'>www.qt.io</a>.</p>"))
        ->mediaFile = QStringLiteral("https://www.qt.io/");
    // A relative name, resolved beside the main guide, where demo saves rekenen.lsr.
    addItem(guide, root, QStringLiteral("Naar de rekenlesloper"), kindGuide,
            QStringLiteral("<p>Opent een tweede lesloper. Met <b>Einde</b> kom je hier terug.</p>"))
        ->linkedGuide = QStringLiteral("rekenen.lsr");
    addItem(guide, root, QStringLiteral("Einde"), kindEnd, QStringLiteral("<p>Sluit het programma.</p>"));
}

void fillLinkedGuide(tstartplanning &guide)
{
    tstarter &root = *guide.root;
    guide.headerColour = 0xE6D2B4; // light blue
    addItem(guide, root, QStringLiteral("Tafels oefenen"), kindNone,
            QStringLiteral("<h3>Tafels</h3><p>Zeg de tafel van 7 hardop op. Hoe snel kun je het?</p>"));
    addItem(guide, root, QStringLiteral("Einde"), kindEnd,
            QStringLiteral("<p>Terug naar de eerste lesloper, op het item waar je vandaan kwam.</p>"));
}

bool save(tstartplanning &guide, const QString &path)
{
    guide.fileName = path;
    guide.filePath = path;
    // The silent notifier keeps the save quiet; only a failure is printed, from error.
    SilentNotifier notifier;
    QString error;
    if (saveGuide(guide, notifier, &error))
        return true;
    printError(error + QLatin1Char('\n'));
    return false;
}

int demo(const QStringList &arguments)
{
    // Exactly one argument is expected: the folder to write into.
    if (arguments.size() != 1)
        return usageError("demo");
    const QDir folder(arguments.first());
    // mkpath(".") creates the folder and any missing parents, and it succeeds when the folder
    // already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        printError(QStringLiteral("De map %1 kan niet worden gemaakt.\n").arg(arguments.first()));
        return 1;
    }
    // This is the file the media item opens: a badge scaled from 188 by 111 to 640 by 378, saved
    // as JPEG because of its suffix.
    if (!badge(QColor(200, 60, 120), QStringLiteral("P"))
             .scaled(640, 378)
             .save(folder.filePath(QStringLiteral("plaatje.jpg")))) {
        printError(QStringLiteral("plaatje.jpg kan niet worden geschreven in %1.\n").arg(folder.absolutePath()));
        return 1;
    }
    auto linked = emptyGuide(QStringLiteral("Rekenen"), QStringLiteral("Een gekoppelde lesloper"));
    fillLinkedGuide(*linked);
    auto main = emptyGuide(QStringLiteral("Lesloper demo"), QStringLiteral("Een kleine rondleiding"));
    fillMainGuide(*main);
    const QString mainPath = folder.absoluteFilePath(QStringLiteral("demo.lsr"));
    // The linked guide goes first; when its save fails, the main guide is not written, so no
    // demo.lsr refers to a missing rekenen.lsr.
    if (!save(*linked, folder.absoluteFilePath(QStringLiteral("rekenen.lsr"))) || !save(*main, mainPath))
        return 1;
    // Only the path goes to standard output, so a script can pick it up.
    printOut(mainPath + QLatin1Char('\n'));
    return 0;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(demo, "demo", "DIR", Lesloper::demo);
