/*
 * Keeps pictures visible when a document leaves the one that read them, since each picture lives
 * there as an image resource. insertDocument copies every found resource into the target under the
 * same name before inserting the fragment. htmlWithPictures renames each picture in a clone to a
 * base64 data address. Both find pictures with forEachPicture, which visits image fragments in
 * block order.
 */
#include "richtext/pictureresources.h"

#include "richtext/pictures.h"
#include "richtext/richtextproperties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace Lesloper {

namespace {

void forEachPicture(const QTextDocument &document,
                    const std::function<void(const QTextFragment &, const QTextImageFormat &)> &visit)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                visit(fragment, fragment.charFormat().toImageFormat());
        }
    }
}

// JPEG, PNG and GIF send their kept original bytes. For other kinds the kept bytes are cleared, so
// pictureBytes encodes the shown resource as PNG, looking it up in the original document.
QString dataAddress(const QTextImageFormat &format, const QTextDocument &document)
{
    QByteArray bytes = format.property(RichTextProperty::PictureBytes).toByteArray();
    const char *type = nullptr;
    switch (pictureKind(bytes)) {
    case PictureKind::Jpeg:
        type = "image/jpeg";
        break;
    case PictureKind::Png:
        type = "image/png";
        break;
    case PictureKind::Gif:
        type = "image/gif";
        break;
    default: {
        // Bitmaps, metafiles and unknown kinds as they are shown.
        QTextImageFormat shown = format;
        shown.clearProperty(RichTextProperty::PictureBytes);
        bytes = pictureBytes(shown, document, "PNG");
        type = "image/png";
    }
    }
    return QStringLiteral("data:%1;base64,").arg(QLatin1String(type)) + QString::fromLatin1(bytes.toBase64());
}

} // namespace

void insertDocument(QTextCursor &cursor, const QTextDocument &source)
{
    QTextDocument *target = cursor.document();
    // Only pictures whose resource is found are copied; the inserted fragment then refers to them
    // by the same name.
    forEachPicture(source, [&](const QTextFragment &, const QTextImageFormat &format) {
        const QUrl name(format.name());
        const QVariant image = source.resource(QTextDocument::ImageResource, name);
        if (image.isValid())
            target->addResource(QTextDocument::ImageResource, name, image);
    });
    cursor.insertFragment(QTextDocumentFragment(&source));
}

QString htmlWithPictures(const QTextDocument &document)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    struct Picture
    {
        int position;
        int length;
        QTextImageFormat format;
    };
    // Positions are gathered during the walk and the formats changed afterwards, so the walk never
    // runs over blocks it is editing.
    std::vector<Picture> pictures;
    forEachPicture(*copy, [&](const QTextFragment &fragment, const QTextImageFormat &format) {
        QTextImageFormat withData = format;
        withData.setName(dataAddress(format, document));
        pictures.push_back({fragment.position(), fragment.length(), withData});
    });
    for (const Picture &picture : pictures) {
        QTextCursor cursor(copy.get());
        // The anchor spans the whole picture fragment, so setCharFormat replaces its format with
        // the one carrying the data address.
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
    return copy->toHtml();
}

} // namespace Lesloper
