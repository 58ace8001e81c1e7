#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace Lesloper {

// The program's own Dutch help: a contents list, a search over the pages and the page itself. The pages
// are shipped inside the program.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the window (one per program) on its contents page.
    static HelpWindow *showContents(QWidget *owner);
    // Shows the window on the page of that file (a name such as "vormgeving.html").
    static HelpWindow *showPage(QWidget *owner, const QString &file);
    // The titles of the pages whose text holds the word, in contents order; all pages for an empty word.
    QStringList pagesMatching(const QString &word) const;
    QString shownPage() const;

private:
    void filterPages(const QString &word);
    void openSelectedPage();

    QLineEdit *m_search;
    QListWidget *m_contents;
    QTextBrowser *m_page;
};

} // namespace Lesloper
