/*
 * Builds one help window from HTML pages compiled into Qt resources. The fixed pages table fills
 * the contents list, and each entry stores its file name. Selecting an entry loads that file into
 * the text browser. Typing in the search box hides entries whose plain text lacks the word.
 * showPage reuses one window across calls through a guarded static pointer.
 */
#include "widgets/helpwindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

// The pages live in this static library; naming the resource keeps the linker from dropping them.
static void initHelpResource()
{
    Q_INIT_RESOURCE(help);
}

namespace Lesloper {

namespace {

struct HelpPage
{
    const char *file;
    const char *title;
};

const HelpPage pages[] = {
    {"inhoud.html", "Inhoud"},
    {"leerling.html", "Werken met een lesloper"},
    {"auteur.html", "Een lesloper maken"},
    {"vormgeving.html", "Titels en vormgeving"},
    {"problemen.html", "Als iets niet start"},
};

QString pageText(const char *file)
{
    QFile resource(QStringLiteral(":/help/") + QLatin1String(file));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(resource.readAll()));
    // Converting to plain text keeps tags and attributes out of the search, so only visible words
    // match.
    return document.toPlainText();
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), m_search(new QLineEdit(this)), m_contents(new QListWidget(this)),
      m_page(new QTextBrowser(this))
{
    initHelpResource();
    setWindowTitle(QStringLiteral("Lesloper - Help"));
    resize(760, 520);
    m_search->setPlaceholderText(QStringLiteral("Zoeken"));
    // Relative links inside a page resolve against the resource folder.
    m_page->setSearchPaths({QStringLiteral(":/help")});
    for (const HelpPage &page : pages) {
        auto *entry = new QListWidgetItem(QString::fromUtf8(page.title), m_contents);
        entry->setData(Qt::UserRole, QString::fromUtf8(page.file));
    }
    auto *side = new QVBoxLayout;
    side->addWidget(m_search);
    side->addWidget(m_contents);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(side, 1);
    layout->addWidget(m_page, 3);
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::filterPages);
    connect(m_contents, &QListWidget::currentRowChanged, this, &HelpWindow::openSelectedPage);
    // Set after the connections, so the first page opens straight away.
    m_contents->setCurrentRow(0);
}

HelpWindow *HelpWindow::showContents(QWidget *owner)
{
    return showPage(owner, QLatin1String(pages[0].file));
}

HelpWindow *HelpWindow::showPage(QWidget *owner, const QString &file)
{
    // The QPointer clears itself when the window closes and deletes itself, so the next call
    // builds a fresh window.
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // An unknown file name matches no row and leaves the page already shown.
    for (int row = 0; row < window->m_contents->count(); ++row) {
        if (window->m_contents->item(row)->data(Qt::UserRole).toString() == file)
            window->m_contents->setCurrentRow(row);
    }
    window->show();
    window->raise();
    return window;
}

QStringList HelpWindow::pagesMatching(const QString &word) const
{
    QStringList titles;
    for (const HelpPage &page : pages) {
        // Each search reads and converts every page again; nothing is cached.
        if (word.isEmpty() || pageText(page.file).contains(word, Qt::CaseInsensitive))
            titles << QString::fromUtf8(page.title);
    }
    return titles;
}

QString HelpWindow::shownPage() const
{
    const QListWidgetItem *entry = m_contents->currentItem();
    return entry ? entry->data(Qt::UserRole).toString() : QString();
}

void HelpWindow::filterPages(const QString &word)
{
    const QStringList matching = pagesMatching(word.trimmed());
    for (int row = 0; row < m_contents->count(); ++row)
        m_contents->item(row)->setHidden(!matching.contains(m_contents->item(row)->text()));
}

void HelpWindow::openSelectedPage()
{
    if (const QListWidgetItem *entry = m_contents->currentItem())
        m_page->setSource(QUrl(QStringLiteral("qrc:/help/") + entry->data(Qt::UserRole).toString()));
}

} // namespace Lesloper
