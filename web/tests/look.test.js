// The page in both colour schemes, on a desktop and on a phone: the
// designed colours where they read to WCAG AA, no accessibility checker
// violations, a name for every control, nothing wider than a phone.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launch } from './browsers.js';
import { newPageDriver } from './driver.js';

const URL_OF_PAGE = pathToFileURL(path.resolve(process.env.RC_WEB_PAGE)).href;
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const SHOTS = process.env.RC_WEB_SCREENSHOTS;

// The colours each scheme shows (the light scheme's red moved to AA on the
// button face; the dark scheme's all moved toward white).
const COLOURS = {
  light: { red: 'rgb(220, 0, 0)', redField: 'rgb(238, 0, 0)', purple: 'rgb(128, 0, 128)', blue: 'rgb(0, 0, 255)', black: 'rgb(0, 0, 0)' },
  dark: { red: 'rgb(255, 49, 49)', redField: 'rgb(255, 85, 85)', purple: 'rgb(189, 122, 189)', blue: 'rgb(117, 117, 255)', black: 'rgb(134, 134, 134)' },
};

async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(AXE);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// The accessible name as a screen reader gets it: the accessibility tree in
// Chromium; in Firefox (no tree over WebDriver BiDi) the DOM's ARIA.
async function accessibleNames(page, browserName, ids) {
  if (browserName === 'chromium') {
    const names = {};
    for (const id of ids) {
      const handle = await page.$(`#${id}`);
      const node = await page.accessibility.snapshot({ root: handle, interestingOnly: false });
      names[id] = node?.name ?? '';
      await handle.dispose();
    }
    return names;
  }
  return page.evaluate((list) => Object.fromEntries(list.map((id) => {
    const e = document.getElementById(id);
    const byIds = (attr) => (e.getAttribute(attr) ?? '').split(/\s+/).filter(Boolean)
      .map((x) => document.getElementById(x)?.textContent ?? '').join(' ');
    const name = e.getAttribute('aria-label') || byIds('aria-labelledby')
      || [...(e.labels ?? [])].map((l) => l.textContent).join(' ') || e.textContent;
    return [id, name.trim()];
  })), ids);
}

async function shot(page, file) {
  if (!SHOTS) return;
  mkdirSync(SHOTS, { recursive: true });
  await page.screenshot({ path: path.join(SHOTS, file), fullPage: true });
}

// RC_WEB_BROWSERS=chromium (or firefox) runs one browser, for a quick look;
// the test command runs both.
for (const name of (process.env.RC_WEB_BROWSERS ?? 'chromium,firefox').split(',')) {
  for (const scheme of ['light', 'dark']) {
    describe(`${name}, ${scheme} scheme`, () => {
      let session;
      let page;
      let driver;
      before(async () => {
        // The dark scheme's browsers speak German: a decimal comma.
        session = await launch(name, { scheme, locale: scheme === 'dark' ? 'de-DE' : 'en-US' });
        ({ page, driver } = await newPageDriver(session));
        await driver.open(URL_OF_PAGE);
      });
      after(async () => {
        await session?.close();
      });

      it('shows the designed colours, readable in the scheme', async () => {
        const colour = (id) => page.$eval(`#${id}`, (e) => getComputedStyle(e).color);
        const want = COLOURS[scheme];
        assert.equal(await page.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches), scheme === 'dark');
        assert.equal(await colour('GLabel6'), want.red);
        assert.equal(await colour('GLabel8'), await colour('GLabel1'));
        assert.equal(await colour('Edit_HDD'), want.purple);
        assert.equal(await colour('Edit_Day'), want.redField);
        assert.equal(await colour('ALabel8'), want.blue);
        assert.equal(await colour('ALabel4'), want.black);
        await driver.choose('CBox_CAM', 3);
        await driver.click('#CamAlarmBox2');
        assert.equal(await colour('GLabel8'), want.red);
        assert.equal(await colour('GLabel6'), want.black);
        await driver.click('#RB_HDD');
        assert.equal(await colour('Edit_Day'), want.purple);
        assert.equal(await colour('Edit_HDD'), want.redField);
        await driver.click('#AButton');
        // The browser language's decimal separator, as the command line
        // writes it when told.
        const separator = scheme === 'dark' ? ',' : '.';
        const json = JSON.parse(execFileSync(process.env.RC_CLI, ['--format=json', `--separator=${separator}`, '--cameras=4', '--alarm=2', '--days=1'], { encoding: 'utf8' }));
        assert.ok(json.margin_gb.includes(separator), json.margin_gb);
        assert.equal(await driver.value('ALabel5'), `GB(s) [+/- ${json.margin_gb} GB(s)]`);
        assert.deepEqual(await driver.values(['Edit_HDD', 'CamRateEdit2']), { Edit_HDD: json.disk_gb, CamRateEdit2: json.cameras[1].ips });
        await shot(page, `${name}-${scheme}-desktop.png`);
      });

      it('has no accessibility violations: the calculator, About, the error box', async () => {
        assert.deepEqual(await axeViolations(page), []);
        await driver.click('#About1');
        assert.deepEqual(await axeViolations(page), []);
        await shot(page, `${name}-${scheme}-about.png`);
        await driver.click('#Form2Close');
        await driver.choose('CBox_CAM', 0); // no alarm
        await driver.click('#ComboBox5');
        await driver.chord(['Control'], 'a');
        await driver.type('99');
        await driver.click('#RB_Time');
        await driver.click('#AButton');
        assert.equal(await driver.errorShown(), true);
        assert.deepEqual(await axeViolations(page), []);
        await shot(page, `${name}-${scheme}-error.png`);
        await driver.click('#ErrorOk');
        await driver.click('#Plan1');
        assert.deepEqual(await axeViolations(page), []);
        await driver.key('Escape');
      });

      it('names every control for screen readers', async () => {
        await driver.choose('CBox_CAM', 3);
        const ids = await page.evaluate(() => [...document.querySelectorAll('#Calculator input, #Calculator select, #Calculator button, #Form2 button, #ErrorBox button')]
          .filter((e) => e.getClientRects().length > 0 && !e.closest('[aria-hidden="true"]')).map((e) => e.id));
        const names = await accessibleNames(page, name, ids);
        for (const id of ids) assert.notEqual(names[id], '', `${id} has a name`);
        const some = await accessibleNames(page, name, ['ComboBox7', 'Edit_HDD', 'CamAlarmBox3', 'CamModeBox2', 'CamRateEdit4', 'RB_V2', 'AButton', 'About1', 'ComboBox5']);
        assert.deepEqual(some, {
          ComboBox7: 'TV Standard', Edit_HDD: 'HDD Size in GB', CamAlarmBox3: 'CAM3 alarm active',
          CamModeBox2: 'CAM2 alarm record mode', CamRateEdit4: 'CAM4 images per second',
          RB_V2: 'Version 1.53A & Up', AButton: 'Calculate', About1: 'About',
          ComboBox5: 'Normal Record Rate in images per second',
        });
      });

      it('fits a phone 360 pixels wide: no sideways scrolling, every control inside', async () => {
        await page.setViewport({ width: 360, height: 740 });
        await driver.open(URL_OF_PAGE);
        await driver.choose('CBox_CAM', 15);
        await driver.click('#AButton');
        const layout = await page.evaluate(() => {
          const width = document.documentElement.clientWidth;
          const outside = [...document.querySelectorAll('#Calculator input, #Calculator select, #Calculator button, #Calculator label, #Calculator span, #Calculator td, #Calculator th, #Calculator legend, #Calculator p')]
            .filter((e) => e.getClientRects().length > 0)
            .filter((e) => {
              const r = e.getBoundingClientRect();
              return r.left < 0 || r.right > width + 0.5 || e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflow !== 'visible';
            })
            .map((e) => e.id || e.textContent.trim().slice(0, 20));
          return { width, scrollWidth: document.documentElement.scrollWidth, outside };
        });
        // Firefox's scroll bar takes its width off the 360 pixels.
        assert.ok(layout.width > 340 && layout.width <= 360, `${layout.width} pixels for the page`);
        assert.ok(layout.scrollWidth <= layout.width, `page ${layout.scrollWidth} wide in ${layout.width}`);
        assert.deepEqual(layout.outside, []);
        assert.equal(await driver.value('CamRateEdit16'), scheme === 'dark' ? '1,87' : '1.87');
        await shot(page, `${name}-${scheme}-phone.png`);
      });
    });
  }
}
