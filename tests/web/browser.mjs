// An exported site in a real browser (Debian's Chromium, driven by puppeteer-core): every page is reached by
// keyboard alone (Tab to a link, Enter), from file://, and fails on a console error, a failed request, a request
// that leaves the export, a page wider than a 360 px screen, a link that is not visibly focused, or a serious
// accessibility finding of axe-core.
// Usage: node browser.mjs LESLOPER_TOOL WORK_FOLDER NODE_MODULES
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const [tool, work, nodeModules] = process.argv.slice(2);
const require = createRequire(join(nodeModules, 'noop.js'));
const puppeteer = require('puppeteer-core');
const axePath = join(nodeModules, 'axe-core/axe.min.js');

const problems = [];
const withoutHash = (url) => url.split('#')[0];

function watch(page) {
    page.on('console', (message) => {
        if (message.type() === 'error') {
            problems.push(`console error on ${page.url()}: ${message.text()}`);
        }
    });
    page.on('pageerror', (error) => problems.push(`script error on ${page.url()}: ${error.message}`));
    page.on('requestfailed', (request) => problems.push(`failed request: ${request.url()}`));
    page.on('request', (request) => {
        if (!request.url().startsWith('file:')) {
            problems.push(`request leaving the export: ${request.url()}`);
        }
    });
}

async function checkPage(page, url) {
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    if (width > 360) {
        problems.push(`${url} is ${width} px wide at 360 px`);
    }
    await page.addScriptTag({ path: axePath });
    const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'], preload: false }));
    for (const violation of result.violations) {
        if (violation.impact === 'serious' || violation.impact === 'critical') {
            problems.push(`${url}: ${violation.id} (${violation.impact}) ${violation.nodes.map((n) => n.target).join(' ')}`);
        }
    }
    return page.evaluate(() => [...document.querySelectorAll('a[href]')].map((a) => a.href));
}

// Tab until the link has the focus, see that the focus shows, and follow it with Enter.
async function followByKeyboard(page, from, target) {
    await page.goto(from);
    for (let presses = 0; ; ++presses) {
        assert.ok(presses < 300, `${target} cannot be reached by Tab on ${from}`);
        await page.keyboard.press('Tab');
        const focused = await page.evaluate(() => {
            const element = document.activeElement;
            return { href: element && element.href, outline: element && getComputedStyle(element).outlineStyle };
        });
        if (focused.href === target) {
            if (focused.outline === 'none') {
                problems.push(`no visible focus on the link to ${target} on ${from}`);
            }
            break;
        }
    }
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    assert.equal(withoutHash(page.url()), withoutHash(target));
}

rmSync(work, { recursive: true, force: true });
execFileSync(tool, ['demo', join(work, 'demo')]);
const site = join(work, 'site');
execFileSync(tool, ['export', join(work, 'demo', 'demo.lsr'), site]);

const browser = await puppeteer.launch({
    executablePath: process.env.LESLOPER_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu'],
});
try {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 640 });
    watch(page);
    const start = pathToFileURL(join(site, 'index.html')).href;
    await page.goto(start);
    // The first Tab reaches the skip link; Enter on it moves the focus to the content.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.className), 'overslaan');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'inhoud');

    const seen = new Set([start]);
    const queue = [start];
    while (queue.length > 0) {
        const url = queue.shift();
        await page.goto(url);
        for (const link of await checkPage(page, url)) {
            const target = withoutHash(link);
            if (!target.startsWith('file:')) {
                continue; // a web address the guide names: a reader may follow it, the test does not
            }
            assert.ok(existsSync(fileURLToPath(target)), `${url} links to a missing ${target}`);
            if (!target.endsWith('.html') || link.includes('#')) {
                continue;
            }
            await followByKeyboard(page, url, link);
            if (!seen.has(target)) {
                seen.add(target);
                queue.push(target);
            }
        }
    }
    assert.ok(seen.size >= 8, `only ${seen.size} pages reached`);
    console.log(`${seen.size} pages reached by keyboard`);
} finally {
    await browser.close();
}
assert.deepEqual(problems, []);
