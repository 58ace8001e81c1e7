/*
 * Describes in one table each file-name box of the property pages: the tstarter string it edits,
 * the browse filter and default extension it offers, and the tag for what a double-click opens.
 * The table is built once and handed out by reference, so each caller sees the same entries in the
 * same order.
 */
#include "authoring/itemfilefields.h"

namespace Lesloper {

namespace {

// Filters are description|pattern pairs, with ';' between the patterns of one entry. In these
// three filters the description is the pattern itself.
const auto onTopFilter = QStringLiteral("*.rvf|*RVF|*.rtf|*RTF");
const auto lessonFilter = QStringLiteral("*.les|*.les");
const auto iniFilter = QStringLiteral("*.ini|*.INI");

// The first entry gathers several extensions under one caption, so one choice in the dialog lists
// them together; the entries after it each narrow the list to one kind.
QString statisticsFilter()
{
    return QStringLiteral("Tellix files|*.TXS;*.TXF;*.TRE;*.TREE;*.MRK;*.SIM;*.DST;*.CRS|Tellix(*.TXS)|*.TXS|"
                          "Kansboom(*.TRE)|*.TRE|Raster(*.TXF)|*.TXF|Verdelingen(*.DST)|*.DST|"
                          "Mindmap(*.BRM)|*.BRM;*.BRT|Simulations(*.SIM)|*.SIM|Vrije kansboom(*.TREE)|*.TREE");
}

QString graphingFilter()
{
    return QStringLiteral(
        "Plotta bestanden|*.GRF;*.DVG;*.SRC;*.SDE;*.2DE;*.LP;*.XY;*.CMP;*.DISC|"
        "Plotta bestanden|*.GRF;*.DVG;*.SRC;*.SDE;*.2DE;*.LP;*.XY;*.CMP;*.DISC|"
        "Grafiek(*.GRF)|*.GRF;*.GRP;*.GRX|Lineair Programmeren(*.LP)|*.LP|"
        "Zoek het functie voorschrift(*.SRC)|*.SRC|Functies van twee variabelen(*.XY)|*.XY|"
        "Complexe functies(*.CMP)|*.CMP|Discrete analyse*.DISC)|*.DISC|"
        "Differentiaal Vergelijkingen(*.DVG)|*.DVG|Stelsel Differentiaal vergelijkingen (*.SDE)|*.SDE|"
        "Tweede orde differentiaalvergelijkingen(*.2DE)|*.2DE");
}

QList<ItemFileField> makeFields()
{
    // Each row gives the control name, the tstarter member, the filter, the default extension and
    // the open tag. Rows marked none carry noOpenTag, so a double-click on those boxes opens
    // nothing. The two extra-program rows carry an empty filter, and several rows share one filter
    // constant, such as onTopFilter.
    const int none = ItemFileField::noOpenTag;
    return {
        {QStringLiteral("bestandtellix"), &tstarter::statDataFile, statisticsFilter(), QStringLiteral("TXS"), 1},
        {QStringLiteral("initellix"), &tstarter::statIniFile, iniFilter, QStringLiteral("INI"), none},
        {QStringLiteral("TELLIXRTFbestand"), &tstarter::statOnTopFile, onTopFilter, QStringLiteral("RVF"), 10},
        {QStringLiteral("Tellixlesbestand"), &tstarter::statLessonFile, lessonFilter, QStringLiteral("les"), 8},
        {QStringLiteral("PLbestand"), &tstarter::graphDataFile, graphingFilter(), QStringLiteral("GRF"), 2},
        {QStringLiteral("PLinifile"), &tstarter::graphIniFile, iniFilter, QStringLiteral("INI"), none},
        {QStringLiteral("PLRTFbestand"), &tstarter::graphOnTopFile, onTopFilter, QStringLiteral("RTF"), 10},
        {QStringLiteral("pllesbestand"), &tstarter::graphLessonFile, lessonFilter, QStringLiteral("les"), 8},
        {QStringLiteral("LMDFileOpenEdit2"), &tstarter::associationFile,
         QStringLiteral("All files(*.*)|*.*|Word(*.doc;*.txt;*.rtf)|*.doc;*.txt;*.rtf|Excel(*.xls)|*.xls|"
                        "Powerpoint(*.ppt;*.pps)|*.ppt;*.pps|Access(*.mdb)|*.mdb"),
         QStringLiteral("HTML"), 0},
        {QStringLiteral("LMDFileOpenEdit3"), &tstarter::mediaFile,
         QStringLiteral("*.*|*.*|*.jpg;*.bmp;*.gif|*.jpg;*.bmp*.gif|*.avi|*.avi|*.swf|*.swf|*.html|*.html|"
                        "*.wav|*.wav"),
         QStringLiteral("HTML"), none},
        {QStringLiteral("LMDFileOpenEdit4"), &tstarter::extraProgram, QString(), QStringLiteral("PPT"), none},
        {QStringLiteral("LMDFileOpenEdit1"), &tstarter::extraProgramFile, QString(), QStringLiteral("PPT"), none},
        {QStringLiteral("bestandstarter"), &tstarter::linkedGuide, QStringLiteral("Lesloper(*.LSR)|*.LSR"),
         QStringLiteral("LSR"), none},
        {QStringLiteral("bestandmindmap"), &tstarter::mindMapFile, QStringLiteral("Mindmap(*.brm)|*.brm"),
         QStringLiteral("TXS"), 7},
        {QStringLiteral("MindmapRVFbestand"), &tstarter::mindMapOnTopFile, onTopFilter, QStringLiteral("RVF"), 10},
        {QStringLiteral("bestandvragen"), &tstarter::lessonsFile, QStringLiteral("Vragen(*.les)|*.les"),
         QStringLiteral("EXT"), 8},
        {QStringLiteral("vragenrvfbestand"), &tstarter::lessonsOnTopFile, onTopFilter, QStringLiteral("RVF"), none},
        {QStringLiteral("bestandkaart"), &tstarter::mapFile, QStringLiteral("Kaart(*.map)|*.map"),
         QStringLiteral("MAP"), 0},
        {QStringLiteral("kaartRVFbestand"), &tstarter::mapOnTopFile, onTopFilter, QStringLiteral("RVF"), 10},
    };
}

} // namespace

const QList<ItemFileField> &itemFileFields()
{
    // A function-local static: the list is built on the first call and the same list is returned
    // afterwards, so the reference stays valid while the program runs.
    static const QList<ItemFileField> fields = makeFields();
    return fields;
}

} // namespace Lesloper
