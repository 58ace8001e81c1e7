/*
 * Maps a stored field name to Dutch wording for messages. Item fields are split by whether they
 * are the caption, guide fields are looked up in a fixed table, and any other name is described as
 * a font.
 */
#include "document/fielddescription.h"

#include <cstring>

namespace Lesloper {

namespace {

struct GuideField
{
    const char *field;
    const char *description;
};

constexpr GuideField guideFields[] = {
    {"line1Text", "de eerste titelregel"},
    {"line2Text", "de tweede titelregel"},
    {"line3Text", "de derde titelregel"},
    {"listTitle", "de titel van de itemlijst"},
    {"listSubtitle", "de ondertitel van de itemlijst"},
    {"extraProgramCaption", "de naam van het extra programma"},
    {"extraProgramPath", "de plaats van het extra programma"},
    {"studyAdviceFile", "het bestand met studieadviezen"},
    {"updateAddress", "het update-adres"},
};

} // namespace

QString fieldDescription(const char *field, const QString &itemCaption)
{
    // Only a null caption marks a guide field. An empty caption that is not null still counts as
    // an item.
    if (!itemCaption.isNull()) {
        const QString item = QStringLiteral("item \"%1\"").arg(itemCaption);
        if (std::strcmp(field, "caption") == 0)
            return QStringLiteral("de naam van ") + item;
        // Every item field other than "caption" gets the same general wording.
        return QStringLiteral("een bestandsnaam of tekst van ") + item;
    }
    for (const GuideField &known : guideFields) {
        if (std::strcmp(field, known.field) == 0)
            return QString::fromLatin1(known.description);
    }
    // The remaining guide texts are the names of its fonts.
    return QStringLiteral("een lettertype van de lesloper");
}

} // namespace Lesloper
