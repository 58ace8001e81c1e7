#pragma once

#include <QObject>

#include <functional>

class QUndoGroup;

namespace Lesloper {

class Notifier;
class Trichviewform;
class TstarterForm;

// The commands of the author's "Opties" menu that work on the whole guide: the overview in an editor window,
// marking the guide's files read-only or writable, and one font and background for its rich texts.
class GuideToolCommands : public QObject
{
    Q_OBJECT

public:
    struct Context
    {
        QUndoGroup *history;
        // The program's one editor window, which takes the adjustment's font and background as defaults.
        std::function<Trichviewform *()> editorWindow;
        // A new editor window for one overview; it is released when closed.
        std::function<Trichviewform *()> newEditorWindow;
    };

    GuideToolCommands(TstarterForm &form, Notifier &notifier, Context context);

    void OverzichtmakenClick();
    void Readonly1Click(bool readOnly);
    void Aanpassenfontenachtergrond1Click();

private:
    void commitPendingEdits();

    TstarterForm &m_form;
    Notifier &m_notifier;
    Context m_context;
};

} // namespace Lesloper
