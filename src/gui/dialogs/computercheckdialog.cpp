/*
 * Shows a ready-made readiness report as HTML and lets the user save or print it. The constructor
 * renders the report once with reportHtml and keeps its own copy of the data. saveAs writes text
 * or JSON from that data, not from the HTML. print sends the shown document to a printer. The save
 * question is a replaceable function, set to a file dialog by default.
 */
#include "dialogs/computercheckdialog.h"

#include "document/atomicsave.h"
#include "widgets/messagebox.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

QString reportHtml(const ReadinessReport &report)
{
    // The headline counts problems over the whole report: zero gives the green ready line, and any
    // other count gives the red line, so 3 gives "Problemen gevonden: 3.".
    const qsizetype problems = report.problemCount();
    QString html = problems == 0
                       ? QStringLiteral("<p style=\"color:#1a7f37\"><b>Deze computer is klaar voor de les.</b></p>")
                       : QStringLiteral("<p style=\"color:#b3261e\"><b>Problemen gevonden: %1.</b></p>").arg(problems);
    for (const ReadinessSection &section : report.sections) {
        // Topic titles and line texts are escaped, so a "<" or "&" in them shows as written
        // instead of being read as markup.
        html += QStringLiteral("<h3>%1</h3><table cellspacing=\"2\">").arg(topicTitle(section.topic).toHtmlEscaped());
        for (const ReadinessLine &line : section.lines) {
            // One width for the verdicts of every section, so the texts stand in one column.
            html += line.ok ? QStringLiteral("<tr><td width=\"90\" style=\"color:#1a7f37\"><b>OK</b></td>")
                            : QStringLiteral("<tr><td width=\"90\" style=\"color:#b3261e\"><b>PROBLEEM</b></td>");
            html += QStringLiteral("<td>%1</td></tr>").arg(line.text.toHtmlEscaped());
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

QString askSaveFile(QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Opslaan als"), QStringLiteral("controle.txt"),
                                        QStringLiteral("Tekst (*.txt);;JSON (*.json)"));
}

} // namespace

ComputerCheckDialog::ComputerCheckDialog(ReadinessReport report, QWidget *parent)
    : QDialog(parent), m_report(std::move(report)), m_view(new QTextBrowser(this)),
      m_save(new QPushButton(QStringLiteral("Opslaan als..."), this)),
      m_print(new QPushButton(QStringLiteral("Afdrukken"), this)), m_askSaveFile(askSaveFile)
{
    setObjectName(QStringLiteral("ComputerCheckDialog"));
    setWindowTitle(QStringLiteral("Controle van deze computer"));
    m_view->setObjectName(QStringLiteral("reportView"));
    m_view->setHtml(reportHtml(m_report));
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_save, QDialogButtonBox::ActionRole);
    buttons->addButton(m_print, QDialogButtonBox::ActionRole);
    // Closing is the only reject-role button, and the box's rejected signal closes the dialog; as
    // the default button it also answers Enter.
    QPushButton *close = buttons->addButton(QStringLiteral("Sluiten"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(buttons);
    resize(820, 600);
    connect(m_save, &QPushButton::clicked, this, &ComputerCheckDialog::saveAs);
    connect(m_print, &QPushButton::clicked, this, &ComputerCheckDialog::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ComputerCheckDialog::saveAs()
{
    const QString path = m_askSaveFile(this);
    // An empty path means the question was cancelled, so nothing is written.
    if (path.isEmpty())
        return;
    // The extension test ignores case, so "controle.JSON" also gets the JSON form.
    const QByteArray content = path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)
                                   ? readinessJson(m_report)
                                   : readinessText(m_report).toUtf8();
    QString error;
    // The whole content is written at once through writeFileAtomically; on failure its error text
    // is shown and the dialog stays open.
    if (!writeFileAtomically(path, content, &error))
        messageBox(error, QString(), MessageType::Error, QMessageBox::Ok);
}

void ComputerCheckDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // Only an accepted print dialog prints, and the printer settings chosen there apply to the
    // browser's document.
    if (QPrintDialog(&printer, this).exec() == QDialog::Accepted)
        m_view->document()->print(&printer);
}

} // namespace Lesloper
