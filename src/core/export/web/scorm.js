/* Reports an exported page to the learning platform that shows it: SCORM 1.2 ("API") or 2004
   ("API_1484_11"), found in the window's parents and then in its opener's, as the standard describes.
   The page counts as completed once opened. Without a platform (opened from disk, or from a plain web
   server) it does nothing and the page keeps its own navigation. No fetch, no XHR, no modules: it runs
   from file://. */
(function () {
    'use strict';
    var root = document.documentElement;
    var version = root.getAttribute('data-scorm');
    var calls = version === '2004'
        ? { api: 'API_1484_11', start: 'Initialize', set: 'SetValue', commit: 'Commit', end: 'Terminate',
            error: 'GetLastError', status: 'cmi.completion_status' }
        : { api: 'API', start: 'LMSInitialize', set: 'LMSSetValue', commit: 'LMSCommit', end: 'LMSFinish',
            error: 'LMSGetLastError', status: 'cmi.core.lesson_status' };

    function searchFrom(win) {
        for (var tries = 0; win && tries < 500; ++tries) {
            try {
                if (win[calls.api]) {
                    return win[calls.api];
                }
                if (!win.parent || win.parent === win) {
                    return null;
                }
                win = win.parent;
            } catch (e) {
                return null; /* a frame of another origin */
            }
        }
        return null;
    }

    var api = searchFrom(window) || (window.opener ? searchFrom(window.opener) : null);
    if (!api) {
        return;
    }
    root.className += ' lms';

    var broken = false;
    /* After a failed call the platform's state is unknown; the page stops talking to it. */
    function call(name, first, second) {
        if (broken) {
            return;
        }
        if (second === undefined) {
            api[name](first);
        } else {
            api[name](first, second);
        }
        if (String(api[calls.error]()) !== '0') {
            broken = true;
        }
    }

    call(calls.start, '');
    call(calls.set, calls.status, 'completed');
    call(calls.commit, '');
    var ended = false;
    function end() {
        if (!ended) {
            ended = true;
            call(calls.end, '');
        }
    }
    window.addEventListener('pagehide', end);
    window.addEventListener('beforeunload', end);
}());
