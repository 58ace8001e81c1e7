// The SCORM script of exported pages against a real SCORM runtime (scorm-again) in a DOM (jsdom): an LMS page
// that provides the API frames an exported page from file://, and the same page opened without any API.
// Usage: node scormruntime.mjs LESLOPER_TOOL WORK_FOLDER NODE_MODULES
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [tool, work, nodeModules] = process.argv.slice(2);
const require = createRequire(join(nodeModules, 'noop.js'));
const { JSDOM, VirtualConsole } = require('jsdom');
const runtime = pathToFileURL(join(nodeModules, 'scorm-again/dist/scorm-again.min.js')).href;

const versions = [
    { format: 'scorm12', api: 'API', constructor: 'Scorm12API', status: 'cmi.core.lesson_status',
      calls: ['LMSInitialize', 'LMSSetValue', 'LMSCommit', 'LMSFinish'], error: 'LMSGetLastError' },
    { format: 'scorm2004', api: 'API_1484_11', constructor: 'Scorm2004API', status: 'cmi.completion_status',
      calls: ['Initialize', 'SetValue', 'Commit', 'Terminate'], error: 'GetLastError' },
];

function until(condition, what) {
    return new Promise((resolve, reject) => {
        const started = Date.now();
        const poll = () => {
            if (condition()) {
                resolve();
            } else if (Date.now() - started > 10000) {
                reject(new Error('timed out waiting for ' + what));
            } else {
                setTimeout(poll, 20);
            }
        };
        poll();
    });
}

function open(file, errors) {
    const virtualConsole = new VirtualConsole();
    virtualConsole.on('jsdomError', (error) => errors.push(String(error.stack || error)));
    virtualConsole.on('error', (message) => errors.push(String(message)));
    return JSDOM.fromFile(file, { resources: 'usable', runScripts: 'dangerously', virtualConsole });
}

function exportPackage(guide, version) {
    const folder = join(work, version.format);
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder, { recursive: true });
    execFileSync(tool, ['export', guide, folder + '.zip', '--format', version.format]);
    execFileSync('unzip', ['-q', folder + '.zip', '-d', folder]);
    return folder;
}

// Every call the page makes is recorded with its arguments, and after it the last error the page asks for.
function lmsPage(version) {
    return `<!DOCTYPE html><html lang="nl"><head><title>LMS</title>
<script src="${runtime}"></script>
<script>
window.calls = [];
window.errors = [];
const api = new window.${version.constructor}({ logLevel: 5 });
for (const name of ${JSON.stringify(version.calls)}) {
    const original = api[name].bind(api);
    api[name] = (...args) => { window.calls.push([name, ...args]); return original(...args); };
}
const lastError = api.${version.error}.bind(api);
api.${version.error} = () => { const code = lastError(); window.errors.push(String(code)); return code; };
window.${version.api} = api;
</script></head><body><iframe id="sco" title="les" src="index.html"></iframe></body></html>`;
}

async function pageInPlatform(folder, version) {
    const lms = join(folder, 'lms.html');
    writeFileSync(lms, lmsPage(version));
    const errors = [];
    const dom = await open(lms, errors);
    const window = dom.window;
    await until(() => window.calls && window.calls.length >= 3, 'the page to report');
    const frame = window.document.getElementById('sco').contentWindow;
    assert.ok(frame.document.documentElement.classList.contains('lms'), 'the page knows it is in a platform');
    frame.dispatchEvent(new frame.Event('pagehide'));
    // The arrays come from the DOM's own realm.
    const calls = JSON.parse(JSON.stringify(window.calls));
    assert.deepEqual(calls.map((call) => call[0]), version.calls, 'calls in order');
    assert.deepEqual(calls[1].slice(1), [version.status, 'completed']);
    assert.deepEqual(JSON.parse(JSON.stringify(window.errors)), ['0', '0', '0', '0'],
                     'the last error checked after each call, none failed');
    assert.equal(window[version.api].getCMIValue(version.status), 'completed');
    assert.deepEqual(errors, []);
    dom.window.close();
}

async function pageWithoutPlatform(folder) {
    const errors = [];
    const dom = await open(join(folder, 'index.html'), errors);
    await new Promise((resolve) => dom.window.addEventListener('load', resolve));
    const root = dom.window.document.documentElement;
    assert.ok(!root.classList.contains('lms'), 'no platform, own navigation');
    assert.ok(dom.window.document.querySelector('nav.lijst a[aria-current="page"]'));
    assert.deepEqual(errors, []);
    dom.window.close();
}

execFileSync(tool, ['demo', join(work, 'demo')]);
const guide = join(work, 'demo', 'demo.lsr');
for (const version of versions) {
    const folder = exportPackage(guide, version);
    await pageInPlatform(folder, version);
    await pageWithoutPlatform(folder);
    console.log(`${version.format}: ok`);
}
