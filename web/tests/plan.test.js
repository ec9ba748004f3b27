// The plan from the page: Copy Plan puts text and HTML on the clipboard,
// Download JSON saves the command line's JSON, Print Plan lays out one
// printed page (each browser's PDF, read back with pdftotext).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launch } from './browsers.js';
import { PageDriver } from './driver.js';

const URL_OF_PAGE = pathToFileURL(path.resolve(process.env.RC_WEB_PAGE)).href;
const CLI = process.env.RC_CLI;

// 16 cameras, alarms on 2, 5 and 16, camera 3 DOUBLE, a 500 GB disk.
const SETTINGS = ['--cameras=16', '--alarm=2,5,16', '--modes=INTERLEAVED,INTERLEAVED,DOUBLE', '--disk=500'];

async function setUp(driver) {
  await driver.open(URL_OF_PAGE);
  await driver.choose('CBox_CAM', 15);
  for (const camera of [2, 5, 16]) await driver.click(`#CamAlarmBox${camera}`);
  await driver.choose('CamModeBox3', 1);
  await driver.retype('Edit_HDD', '500');
}

async function waitForFile(folder, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const done = readdirSync(folder).filter((f) => !/\.(part|crdownload)$/.test(f));
    if (done.length > 0) return path.join(folder, done[0]);
    if (Date.now() > end) throw new Error(`no download in ${folder}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// RC_WEB_BROWSERS=chromium (or firefox) runs one browser, for a quick look;
// the test command runs both.
for (const name of (process.env.RC_WEB_BROWSERS ?? 'chromium,firefox').split(',')) {
  describe(`${name}: the plan`, () => {
    let session;
    let page;
    let driver;
    let downloads;
    before(async () => {
      downloads = mkdtempSync(path.join(tmpdir(), 'rc-web-downloads-'));
      session = await launch(name, { downloads });
      page = await session.browser.newPage();
      await page.setViewport({ width: 1000, height: 760 });
      if (name === 'chromium') {
        const cdp = await page.createCDPSession();
        await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
        await cdp.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
      }
      driver = new PageDriver(page);
      await setUp(driver);
    });
    after(async () => {
      await session?.close();
      rmSync(downloads, { recursive: true, force: true });
    });

    it('copies the plan as text and HTML from the keyboard: Alt+P, C', async () => {
      await driver.chord(['Alt'], 'p');
      assert.equal(await driver.focusedId(), 'CopyPlan1');
      await driver.key('c');
      await page.waitForFunction(() => document.getElementById('Status').textContent === 'Plan copied.');
      const copied = await page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        const text = async (type) => (await item.getType(type)).text();
        return { types: [...item.types].sort(), text: await text('text/plain'), html: await text('text/html') };
      });
      assert.deepEqual(copied.types.filter((t) => t === 'text/plain' || t === 'text/html'), ['text/html', 'text/plain']);
      const cliText = execFileSync(CLI, [...SETTINGS, '--separator=.'], { encoding: 'utf8' });
      assert.ok(copied.text.startsWith('Program  '), copied.text);
      assert.ok(copied.text.endsWith(cliText), `${copied.text}\n---\n${cliText}`);
      assert.match(copied.html, /<table>/);
      assert.match(copied.html, /<td>CAM16<\/td><td>INTERLEAVED<\/td><td>Yes<\/td>/);
      // The menu ran Calculate: the page shows the answer.
      assert.equal(await driver.value('Edit_Day'), JSON.parse(execFileSync(CLI, [...SETTINGS, '--format=json'], { encoding: 'utf8' })).days);
    });

    it('downloads the command line\'s JSON', async () => {
      await driver.click('#Plan1');
      await driver.click('#DownloadJson1');
      const file = await waitForFile(downloads);
      assert.match(path.basename(file), /^record-plan-\d{4}-\d\d-\d\d\.json$/);
      assert.equal(readFileSync(file, 'utf8'), execFileSync(CLI, [...SETTINGS, '--format=json'], { encoding: 'utf8' }));
    });

    it('prints the plan on one page: settings, question, answer, 16 camera rows and bars', async () => {
      if (name === 'chromium') {
        // Ctrl+P calculates and lays the plan page out, then opens the
        // browser's printing, which a headless browser never ends: in a tab
        // of its own. Firefox's printing (window.print) holds the key press
        // that opened it, so over BiDi the key's action never returns and
        // the session hangs: there only the PDF below is made.
        const printing = await session.browser.newPage();
        const printingDriver = new PageDriver(printing);
        await setUp(printingDriver);
        await printingDriver.chord(['Control'], 'p');
        await printing.waitForFunction(() => document.getElementById('PlanPage').childElementCount > 0);
        assert.equal(await printingDriver.value('Edit_Day'), JSON.parse(execFileSync(CLI, [...SETTINGS, '--format=json'], { encoding: 'utf8' })).days);
        await printing.close();
      }
      // The browser's own printing (here to PDF) lays the page out too.
      await setUp(driver);
      await driver.click('#AButton');
      const pdf = path.join(process.env.RC_WEB_SCREENSHOTS ?? downloads, `plan-${name}.pdf`);
      writeFileSync(pdf, await page.pdf({ format: 'A4', preferCSSPageSize: true, printBackground: false }));
      const bbox = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
      const pages = [...bbox.matchAll(/<page width="([\d.]+)" height="([\d.]+)">/g)];
      assert.equal(pages.length, 1, 'one page');
      const [width, height] = [Number(pages[0][1]), Number(pages[0][2])];
      const words = [...bbox.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
        .map((m) => ({ x0: +m[1], y0: +m[2], x1: +m[3], y1: +m[4], text: m[5] }));
      for (const w of words) assert.ok(w.x0 >= 0 && w.x1 <= width && w.y0 >= 0 && w.y1 <= height, `${w.text} on the page`);
      const pdfText = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
      const text = pdfText.replace(/\s+/g, ' ');
      for (const phrase of ['Storage plan', 'TAMSA Record Calculator V1.03', 'Settings', 'Firmware 1.53A & Up',
        'Record time of a 500 GB disk', 'IPS by camera']) {
        assert.ok(text.includes(phrase), `${phrase} printed`);
      }
      // Every camera twice: its table row and its bar.
      for (let camera = 1; camera <= 16; camera++) {
        assert.equal(words.filter((w) => w.text === `CAM${camera}`).length, 2, `CAM${camera}`);
      }
      // The bars are drawn (not backgrounds): 16 filled shapes.
      const bars = await page.$$eval('#PlanPage .bar-row svg rect', (rects) => rects.map((r) => Number(r.getAttribute('width'))));
      assert.equal(bars.length, 16);
      assert.ok(bars.every((w) => w > 0));
      const json = JSON.parse(execFileSync(CLI, [...SETTINGS, '--format=json'], { encoding: 'utf8' }));
      for (const camera of json.cameras) {
        assert.match(text, new RegExp(`CAM${camera.camera} ${camera.mode} ${camera.alarm ? 'Yes' : 'No'} ${camera.ips.replace('.', '\\.')} `));
      }
      assert.match(pdfText, new RegExp(`${json.days} Day\\(s\\) ${json.hours.replace('.', '\\.')} Hr\\(s\\) \\[\\+/- ${json.margin_hours.replace('.', '\\.')} Hr\\(s\\)\\]`));
      if (process.env.RC_WEB_SCREENSHOTS) execFileSync('pdftoppm', ['-png', '-r', '60', '-singlefile', pdf, path.join(process.env.RC_WEB_SCREENSHOTS, `plan-page-${name}`)]);
    });
  });
}
