// The page in Debian's Chromium and Firefox ESR, headless, driven with real
// input. RC_WEB_PAGE names the page's HTML file, RC_CLI the native command
// line that answers for the same settings.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launch } from './browsers.js';
import { PageDriver } from './driver.js';
import { expectedTexts, makeCases, setCase, shownIds, START } from './settings_table.js';

const PAGE = process.env.RC_WEB_PAGE;
const CLI = process.env.RC_CLI;
if (!PAGE || !existsSync(PAGE)) throw new Error(`RC_WEB_PAGE: no page at ${PAGE}`);
if (!CLI || !existsSync(CLI)) throw new Error(`RC_CLI: no command line at ${CLI}`);
const URL_OF_PAGE = pathToFileURL(path.resolve(PAGE)).href;
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const SHOTS = process.env.RC_WEB_SCREENSHOTS; // a folder for the screenshots, if given
const TABLE_CASES = Number(process.env.RC_WEB_TABLE_CASES ?? 125);

// Opens the page with every request that is not a file (or the page's own
// data and blob addresses) failed, and counts those requests.
async function openOffline(browser, viewport = { width: 1000, height: 760 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const refused = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (/^(file|data|blob):/.test(request.url())) request.continue();
    else {
      refused.push(request.url());
      request.abort();
    }
  });
  const driver = new PageDriver(page);
  await driver.open(URL_OF_PAGE);
  return { page, driver, refused };
}

function cli(args) {
  return execFileSync(CLI, args, { encoding: 'utf8' });
}

// The texts a person sees in the page for one answer.
const ANSWER_IDS = (cameras) => shownIds(cameras);

// RC_WEB_BROWSERS=chromium (or firefox) runs one browser, for a quick look;
// the test command runs both.
for (const name of (process.env.RC_WEB_BROWSERS ?? 'chromium,firefox').split(',')) {
  describe(name, () => {
    let session;
    let page;
    let driver;
    let refused;

    before(async () => {
      session = await launch(name, { scheme: 'light' });
      ({ page, driver, refused } = await openOffline(session.browser));
    });
    after(async () => {
      await session?.close();
    });

    it('starts as the window starts and answers the first Calculate', async () => {
      const start = await driver.values(['Edit_Day', 'Edit_Hr', 'Edit_HDD', 'ComboBox5', 'CBox_RR', 'ComboBox1', 'CBox_RQ', 'CBox_CAM', 'ComboBox7', 'ComboBox6', 'ComboBox4']);
      assert.deepEqual(start, {
        Edit_Day: '1', Edit_Hr: '0', Edit_HDD: '10', ComboBox5: '30', CBox_RR: '60', ComboBox1: 'High',
        CBox_RQ: 'High', CBox_CAM: '1', ComboBox7: 'NTSC', ComboBox6: 'Mono', ComboBox4: '22K',
      });
      assert.equal(await driver.isHidden('ComBox_Hr'), true);
      assert.equal(await driver.isHidden('CamLabel2'), true);
      assert.equal(await page.$eval('#ComboBox6', (e) => e.disabled), true);
      await driver.click('#AButton');
      assert.deepEqual(await driver.values(ANSWER_IDS(1)), {
        Edit_Day: '0', Edit_Hr: '3.3', Edit_HDD: '10', ALabel5: 'GB(s)', ALabel7: 'Hr(s) [+/- 0.2 Hr(s)]', CamRateEdit1: '30',
      });
    });

    it('gives the command line\'s texts for a table of settings set by clicks and keys', async () => {
      const cases = makeCases(TABLE_CASES, name === 'chromium' ? 2501 : 2502);
      const expected = expectedTexts(CLI, cases);
      // From the start state: the page is reloaded for the table.
      await driver.open(URL_OF_PAGE);
      let was = structuredClone(START);
      const read = () => page.evaluate((ids) => ({
        error: document.getElementById('ErrorBox').hidden ? null : document.getElementById('ErrorText').textContent,
        texts: Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value ?? document.getElementById(id).textContent])),
      }), shownIds(16));
      let shown = (await read()).texts;
      let errors = 0;
      for (const [i, c] of cases.entries()) {
        await setCase(driver, was, c);
        await driver.click('#AButton');
        const want = expected[i];
        const label = `case ${i}: ${JSON.stringify(c)}`;
        const now = await read();
        if (want.error !== undefined) {
          errors += 1;
          assert.equal(now.error, want.error, label);
          await driver.key('Enter');
          assert.equal(await driver.errorShown(), false, label);
          // The page keeps what it showed before.
          const typed = c.target === 'time' ? 'Edit_HDD' : 'Edit_Day';
          for (const id of shownIds(c.cameras).filter((x) => !x.startsWith('CamRate') && x !== typed)) {
            assert.equal(now.texts[id], shown[id], `${label}: ${id} kept`);
          }
        } else {
          assert.equal(now.error, null, label);
          for (const [id, text] of Object.entries(want.fields)) assert.equal(now.texts[id], text, `${label}: ${id}`);
        }
        shown = now.texts;
        was = c;
      }
      assert.ok(errors > 0 && errors < cases.length, `errors in ${errors} of ${cases.length} cases`);
    });

    it('walks every control with Tab in the window\'s order, and Shift+Tab back', async () => {
      await driver.open(URL_OF_PAGE);
      await driver.choose('CBox_CAM', 1);
      await driver.click('#ALabel8');
      const walk = [];
      for (let i = 0; i < 7; i++) {
        await driver.key('Tab');
        walk.push(await driver.focusedId());
      }
      assert.deepEqual(walk, ['RB_Time', 'Edit_Day', 'Edit_HDD', 'CamModeBox1', 'CamAlarmBox1', 'CamModeBox2', 'CamAlarmBox2']);
      await driver.click('#GLabel1');
      const settings = [];
      for (let i = 0; i < 11; i++) {
        await driver.key('Tab');
        settings.push(await driver.focusedId());
      }
      assert.deepEqual(settings, ['RB_V2', 'ComboBox7', 'CheckBox1', 'CBox_CAM', 'ComboBox5', 'ComboBox1', 'CBox_RR', 'CBox_RQ', 'AButton', 'RB_Time', 'Edit_Day']);
      await driver.chord(['Shift'], 'Tab');
      assert.equal(await driver.focusedId(), 'RB_Time');
      // Arrows move the check; Space ticks; Enter presses Calculate.
      await driver.key('ArrowDown');
      assert.equal(await page.$eval('#RB_HDD', (e) => e.checked), true);
      assert.equal(await driver.isHidden('ComBox_Hr'), false);
      await driver.chord(['Shift'], 'Tab');
      assert.equal(await driver.focusedId(), 'Edit_Day');
      await driver.type('2'); // the focus came with the text selected
      assert.equal(await driver.value('Edit_Day'), '2');
      await driver.keys(['Tab', 'Tab', 'Tab']);
      assert.equal(await driver.focusedId(), 'ComBox_Hr');
      await driver.chooseInList('ComBox_Hr', 12);
      await driver.keys(['Tab', 'Tab']);
      assert.equal(await driver.focusedId(), 'CamAlarmBox1');
      await driver.key(' ');
      assert.equal(await page.$eval('#GLabel8', (e) => e.classList.contains('in-use')), true);
      await driver.click('#GLabel9'); // its label: the alarm quality
      await driver.key('Tab');
      assert.equal(await driver.focusedId(), 'AButton');
      await driver.key('Enter');
      const json = JSON.parse(cli(['--format=json', '--cameras=2', '--alarm=1', '--days=2', '--hours=12']));
      assert.equal(await driver.value('Edit_HDD'), json.disk_gb);
      assert.equal(await driver.value('ALabel5'), `GB(s) [+/- ${json.margin_gb} GB(s)]`);
      assert.equal(await driver.value('CamRateEdit1'), json.cameras[0].ips);
    });

    it('completes the normal record rate from its list as it is typed, and lists type ahead', async () => {
      await driver.open(URL_OF_PAGE);
      await driver.choose('ComboBox7', 1); // PAL: 1 to 50, 25 chosen
      assert.equal(await driver.value('ComboBox5'), '25');
      await driver.click('#ComboBox5');
      await driver.key('End');
      await driver.keys(['Backspace', 'Backspace']);
      await driver.type('5');
      assert.equal(await driver.value('ComboBox5'), '5');
      await driver.type('5'); // "55" begins no item of 1 to 50
      assert.equal(await driver.value('ComboBox5'), '55');
      await driver.click('#AButton');
      assert.equal(await driver.value('ErrorText'), 'Floating point division by zero.');
      await driver.click('#ErrorOk');
      assert.equal(await driver.value('Edit_Day'), '1', 'nothing written');
      // "4" then "7" completes to 47; the remainder is selected.
      await driver.click('#ComboBox5');
      await driver.chord(['Control'], 'a');
      await driver.type('4');
      assert.deepEqual(await page.$eval('#ComboBox5', (e) => [e.value, e.selectionStart, e.selectionEnd]), ['4', 1, 1]);
      await driver.type('7');
      await driver.click('#AButton');
      const json = JSON.parse(cli(['--format=json', '--standard=PAL', '--normal-rate=47', '--disk=10']));
      assert.equal(await driver.value('Edit_Hr'), json.hours);
      // "1" completes to "1", the list's first item beginning with it; typed
      // "0" then makes 10.
      await driver.click('#ComboBox5');
      await driver.chord(['Control'], 'a');
      await driver.type('1');
      assert.equal(await driver.value('ComboBox5'), '1');
      await driver.type('0');
      assert.equal(await driver.value('ComboBox5'), '10');
      // Arrow keys and the drop list choose items too.
      await driver.key('ArrowDown');
      assert.equal(await driver.value('ComboBox5'), '11');
      await driver.click('#ComboBox5Drop');
      await driver.click('#ComboBox5List-19');
      assert.equal(await driver.value('ComboBox5'), '20');
      await driver.click('#AButton');
      const twenty = JSON.parse(cli(['--format=json', '--standard=PAL', '--normal-rate=20', '--disk=10']));
      assert.equal(await driver.value('Edit_Hr'), twenty.hours);
      // A drop-down list: typing "1", "2" chooses 12 cameras.
      await driver.focusList('CBox_CAM');
      await driver.type('12');
      assert.equal(await driver.value('CBox_CAM'), '12');
      assert.equal(await driver.isHidden('CamLabel12'), false);
      assert.equal(await driver.isHidden('CamLabel13'), true);
    });

    it('takes digits only in the typed field; a refused key freezes it until a digit or Backspace', async () => {
      await driver.open(URL_OF_PAGE);
      await driver.click('#Edit_HDD');
      await driver.key('End');
      await driver.type('a');
      assert.equal(await driver.value('Edit_HDD'), '10');
      assert.equal(await page.$eval('#Edit_HDD', (e) => e.readOnly), true);
      await driver.key('ArrowLeft');
      await driver.key('Delete');
      assert.equal(await driver.value('Edit_HDD'), '10', 'Delete does nothing while frozen');
      await driver.key('End');
      await driver.type('5');
      assert.equal(await driver.value('Edit_HDD'), '105');
      await driver.type('.,- x');
      assert.equal(await driver.value('Edit_HDD'), '105');
      await driver.type('999');
      assert.equal(await driver.value('Edit_HDD'), '10599', 'five characters at most');
      await driver.key('Backspace');
      assert.equal(await driver.value('Edit_HDD'), '1059');
      // Emptied and left: "1".
      await driver.chord(['Control'], 'a');
      await driver.key('Backspace');
      assert.equal(await driver.value('Edit_HDD'), '');
      await driver.click('#AButton');
      assert.equal(await driver.value('Edit_HDD'), '1');
      assert.equal(await driver.value('Edit_Hr'), JSON.parse(cli(['--format=json', '--disk=1'])).hours);
      // The result field takes no typing; in disk-size mode the days do.
      await driver.click('#Edit_Day');
      await driver.type('7');
      assert.equal(await driver.value('Edit_Day'), '0');
      await driver.click('#RB_HDD');
      await driver.click('#Edit_Day');
      await driver.key('End');
      await driver.type('3');
      assert.equal(await driver.value('Edit_Day'), '13');
      await driver.click('#Edit_HDD');
      await driver.type('4');
      assert.equal(await driver.value('Edit_HDD'), '1');
      // Clicking the checked radio button again resets nothing.
      await driver.click('#RB_HDD');
      assert.equal(await driver.value('Edit_Day'), '13');
    });

    it('pastes into the typed field only as a whole of at most five characters, read by Calculate', async () => {
      await driver.open(URL_OF_PAGE);
      // Something to paste: "CAM1", double-clicked and copied.
      const text = await page.$eval('#CamLabel1', (e) => {
        const range = document.createRange();
        range.selectNodeContents(e);
        const r = range.getBoundingClientRect();
        return [r.left - 1, r.right + 1, r.top + r.height / 2];
      });
      await page.mouse.move(text[0], text[2]);
      await page.mouse.down();
      await page.mouse.move(text[1], text[2], { steps: 4 });
      await page.mouse.up();
      await driver.chord(['Control'], 'c');
      await driver.click('#Edit_HDD');
      await driver.chord(['Control'], 'a');
      await driver.chord(['Control'], 'v');
      assert.equal(await driver.value('Edit_HDD'), '10', 'Ctrl+V is a refused key');
      await driver.key('Backspace');
      assert.equal(await driver.value('Edit_HDD'), '');
      await driver.chord(['Shift'], 'Insert');
      assert.equal(await driver.value('Edit_HDD'), 'CAM1', 'a paste without a typed character goes in');
      await driver.key('End');
      await driver.chord(['Shift'], 'Insert');
      assert.equal(await driver.value('Edit_HDD'), 'CAM1', 'a longer paste is refused whole');
      await driver.click('#AButton');
      assert.equal(await driver.value('ErrorText'), "'CAM1' is not a valid integer value.");
      await driver.click('#ErrorOk');
      assert.equal(await driver.value('Edit_Hr'), '0', 'nothing written');
      await driver.click('#RB_HDD');
      await driver.click('#Edit_Day');
      await driver.key('Backspace');
      await driver.chord(['Shift'], 'Insert');
      await driver.click('#AButton');
      assert.equal(await driver.value('ErrorText'), "'CAM1' is not a valid floating point value.");
      await driver.click('#ErrorOk');
    });

    it('shows an error in the error box, keeps the last results and goes on', async () => {
      await driver.open(URL_OF_PAGE);
      await driver.click('#AButton');
      const before = await driver.values(shownIds(1));
      await driver.retype('Edit_HDD', '0');
      await driver.click('#ComboBox5');
      await driver.chord(['Control'], 'a');
      await driver.type('99');
      await driver.click('#AButton');
      assert.equal(await driver.errorShown(), true);
      assert.equal(await driver.value('ErrorText'), 'Invalid floating point operation.');
      assert.equal(await driver.value('ErrorTitle'), 'Calculator');
      assert.equal(await driver.focusedId(), 'ErrorOk');
      // While it shows, the page takes no input.
      await driver.click('#AButton').catch(() => {});
      assert.equal(await driver.errorShown(), true);
      await driver.key('Escape');
      assert.equal(await driver.errorShown(), false);
      assert.equal(await driver.focusedId(), 'AButton', 'the focus goes back');
      assert.deepEqual(await driver.values(shownIds(1)), { ...before, Edit_HDD: '0' });
      // The page goes on: a good rate again calculates.
      await driver.click('#ComboBox5');
      await driver.chord(['Control'], 'a');
      await driver.type('30');
      await driver.retype('Edit_HDD', '10');
      await driver.click('#AButton');
      assert.equal(await driver.errorShown(), false);
      assert.equal(await driver.value('Edit_Hr'), '3.3');
    });

    it('shows About modally, centred first, closed only by its close box, then where it was left', async () => {
      await driver.open(URL_OF_PAGE);
      await driver.click('#Edit_HDD');
      await driver.click('#About1');
      assert.equal(await driver.isHidden('Form2'), false);
      assert.deepEqual(await driver.values(['Form2Title', 'Label1', 'Label2', 'Label3']), {
        Form2Title: 'About', Label1: 'TAMSA  Record  Calculator', Label2: 'Version : 1.03', Label3: 'Date : 2007.5.3',
      });
      const centre = await page.evaluate(() => {
        const d = document.getElementById('Form2').getBoundingClientRect();
        const w = document.getElementById('Calculator').getBoundingClientRect();
        return [d.left + d.width / 2 - (w.left + w.width / 2), d.left, d.top];
      });
      assert.ok(Math.abs(centre[0]) <= 1, `centred over the calculator: ${centre}`);
      await driver.keys(['Escape', 'Enter']);
      assert.equal(await driver.isHidden('Form2'), false, 'Esc and Enter do not close it');
      // The calculator takes no input meanwhile.
      await page.mouse.click(...(await page.$eval('#AButton', (e) => {
        const r = e.getBoundingClientRect();
        return [r.left + 5, r.top + 5];
      })));
      assert.equal(await driver.value('Edit_Day'), '1');
      await driver.key('Tab');
      assert.ok(['Form2Close', 'Form2'].includes(await driver.focusedId()), 'Tab stays in the dialog');
      // Dragged by its title, closed, opened again: where it was left.
      const bar = await page.$eval('#Form2Title', (e) => {
        const r = e.getBoundingClientRect();
        return [r.left + 5, r.top + 5];
      });
      await page.mouse.move(bar[0], bar[1]);
      await page.mouse.down();
      await page.mouse.move(bar[0] - 40, bar[1] + 30, { steps: 3 });
      await page.mouse.up();
      const moved = await page.$eval('#Form2', (e) => [e.offsetLeft, e.offsetTop]);
      assert.deepEqual(moved, [centre[1] - 40, centre[2] + 30]);
      await driver.click('#Form2Close');
      assert.equal(await driver.isHidden('Form2'), true);
      assert.equal(await driver.focusedId(), 'Edit_HDD', 'the focus goes back');
      await driver.click('#About1');
      assert.deepEqual(await page.$eval('#Form2', (e) => [e.offsetLeft, e.offsetTop]), moved);
      // From the keyboard: Tab to the close box, Space.
      await driver.key('Tab');
      assert.equal(await driver.focusedId(), 'Form2Close');
      await driver.key(' ');
      assert.equal(await driver.isHidden('Form2'), true);
    });

    it('fetches nothing: opened from file:// with every other request failed', async () => {
      assert.deepEqual(refused, []);
      assert.deepEqual(driver.errors, []);
    });
  });
}
