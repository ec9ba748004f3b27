// "Compare Settings…" in the page, driven with real input in Debian's
// Chromium and Firefox ESR: every cell, mark and summary of a table of
// comparisons equals the command line's --compare for the same settings;
// "Use These Settings" (the alarm pair too), Copy, the error path, the
// keyboard, the accessibility checker in both schemes and a phone's width.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launch } from './browsers.js';
import { newPageDriver } from './driver.js';
import { cellText } from './compare_cells.js';
import { expectedTexts, makeCases, options, setCase, START } from './settings_table.js';

const URL_OF_PAGE = pathToFileURL(path.resolve(process.env.RC_WEB_PAGE)).href;
const CLI = process.env.RC_CLI;
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const SHOTS = process.env.RC_WEB_SCREENSHOTS;
const TABLE_CASES = Number(process.env.RC_WEB_COMPARE_CASES ?? 30);
const COMPARED = { normal: 'Normal record rate and quality', alarm: 'Alarm record rate and quality' };
const MARKS = '+ meets the need at the worst end of its margin, * the highest rate that does';

// The command line's --compare for the options (without dashes); its JSON
// object, or its text with format 'text'. An error: {error} from stderr.
function cliCompare(opts, format = 'json') {
  const args = Object.entries(opts).filter(([, v]) => v !== '').map(([k, v]) => `--${k}=${v}`);
  try {
    const out = execFileSync(CLI, ['--compare', ...args, `--format=${format}`], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    return format === 'json' ? JSON.parse(out) : out;
  } catch (error) {
    if (error.status !== 1) throw error;
    return { error: error.stderr.replace(/^record-calculator: /, '').replace(/\n$/, '') };
  }
}


// The dialog as a person reads it.
function readDialog(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const table = $('CompareTable');
    return {
      open: !$('CompareDialog').hidden,
      question: $('CompareQuestion').textContent,
      headings: [...table.tHead.rows[0].cells].map((c) => c.textContent),
      rows: [...table.tBodies[0].rows].map((r) => ({
        rate: r.cells[0].textContent,
        header: r.cells[0].tagName === 'TH' && r.cells[0].scope === 'row',
        cells: [...r.cells].slice(1).map((c) => c.textContent),
        bold: [...r.cells].slice(1).map((c) => c.querySelector('strong') !== null && getComputedStyle(c.querySelector('strong')).fontWeight >= 600),
      })),
      marks: $('CompareMarks').hidden ? '' : $('CompareMarks').textContent,
      summary: $('CompareSummary').hidden ? '' : $('CompareSummary').textContent,
      chosen: $('ChosenCameraRates').textContent,
    };
  });
}

function assertDialogEquals(shown, want, label) {
  assert.equal(shown.open, true, label);
  assert.equal(shown.question, `${want.question} – ${COMPARED[want.compared]}`, label);
  assert.deepEqual(shown.headings, ['Rate', 'Best', 'High', 'Standard', 'Basic'], label);
  assert.equal(shown.rows.length, want.rows.length, `${label}: rows`);
  want.rows.forEach((row, r) => {
    const low = row.rates[0];
    const high = row.rates[row.rates.length - 1];
    assert.equal(shown.rows[r].rate, low === high ? `${low} IPS` : `${low}\u2013${high} IPS`, `${label}: row ${r}`);
    assert.equal(shown.rows[r].header, true, `${label}: row ${r} header`);
    assert.deepEqual(shown.rows[r].cells, row.qualities.map(cellText), `${label}: row ${r}`);
    assert.deepEqual(shown.rows[r].bold, row.qualities.map((q) => q.best === true), `${label}: row ${r} marks`);
  });
  assert.equal(shown.summary, want.summary, `${label}: summary`);
  assert.equal(shown.marks, want.summary ? MARKS : '', `${label}: marks`);
}

// A need near the settings' own answer, so that some cells meet it and
// some do not; or none.
function needFor(c, answer, pick) {
  if (pick % 4 === 0 || answer.error !== undefined) return {};
  if (c.target === 'time') {
    const days = Number(answer.fields.Edit_Day);
    const near = Number.isFinite(days) ? Math.min(99999, Math.max(0, days - 1 + (pick % 3))) : pick % 50;
    return { 'need-days': String(near), 'need-hours': String((pick * 7) % 24) };
  }
  const gb = Number(answer.fields.Edit_HDD);
  return { 'need-gb': String(Number.isFinite(gb) ? Math.min(2147483647, Math.max(0, Math.round(gb * (0.5 + (pick % 5) / 4)))) : pick) };
}

// Sets the need with the keyboard: Alt+N ticks the box, the fields are
// retyped (Tab from the box).
async function setNeed(driver, need) {
  if (Object.keys(need).length === 0) return;
  await driver.chord(['Alt'], 'n');
  assert.equal(await driver.focusedId(), 'NeedBox');
  const fields = 'need-gb' in need ? [['NeedGb', need['need-gb']]] : [['NeedDays', need['need-days']], ['NeedHours', need['need-hours']]];
  for (const [id, text] of fields) {
    await driver.key('Tab');
    assert.equal(await driver.focusedId(), id);
    await driver.chord(['Control'], 'a');
    await driver.type(text);
  }
}

async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(AXE);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

async function shot(page, file) {
  if (!SHOTS) return;
  mkdirSync(SHOTS, { recursive: true });
  await page.screenshot({ path: path.join(SHOTS, file) });
}

async function clipboard(page) {
  return page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const text = async (type) => (await item.getType(type)).text();
    return { text: await text('text/plain'), html: await text('text/html') };
  });
}

// RC_WEB_BROWSERS=chromium (or firefox) runs one browser, for a quick look;
// the test command runs both.
for (const name of (process.env.RC_WEB_BROWSERS ?? 'chromium,firefox').split(',')) {
  describe(`${name}: Compare Settings`, () => {
    let session;
    let page;
    let driver;
    before(async () => {
      session = await launch(name, { scheme: 'light' });
      ({ page, driver } = await newPageDriver(session));
      if (name === 'chromium') {
        const cdp = await page.createCDPSession();
        await cdp.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
      }
    });
    after(async () => {
      await session?.close();
    });

    it('shows the command line\'s table, marks and summary for a table of settings and needs', async () => {
      // Every tenth case has no normal rate, no alarm and a 0 GB disk: its
      // Calculate fails.
      const cases = makeCases(TABLE_CASES, name === 'chromium' ? 2601 : 2602).map((c, i) => (i % 10 === 5
        ? { ...c, target: 'time', disk: '0', days: '1', hours: 0, normalRate: 'none', alarm: [] }
        : c));
      const answers = expectedTexts(CLI, cases);
      await driver.open(URL_OF_PAGE);
      let was = structuredClone(START);
      let opened = 0;
      let errors = 0;
      let marked = 0;
      for (const [i, c] of cases.entries()) {
        const label = `case ${i}: ${JSON.stringify(c)}`;
        const need = needFor(c, answers[i], i);
        const want = cliCompare({ ...options(c), ...need, separator: '.' });
        await setCase(driver, was, c);
        was = c;
        // Ctrl+M, or the menu by the mouse every other time.
        if (i % 2 === 0) await driver.chord(['Control'], 'm');
        else {
          await driver.click('#Plan1');
          await driver.click('#CompareSettings1');
        }
        if (want.error !== undefined) {
          errors += 1;
          assert.equal(await driver.errorShown(), true, label);
          assert.equal(await driver.value('ErrorText'), want.error, label);
          assert.equal(await driver.isHidden('CompareDialog'), true, `${label}: no comparison opens`);
          await driver.key('Enter');
          continue;
        }
        opened += 1;
        assert.equal(await driver.focusedId(), '', `${label}: focus in the table`);
        assert.equal(await page.evaluate(() => document.activeElement.tagName), 'TD', label);
        await setNeed(driver, need);
        const shown = await readDialog(page);
        assertDialogEquals(shown, want, label);
        if (want.summary) marked += 1;
        // A cell chosen by the mouse shows its images per second.
        const r = (i * 13) % want.rows.length;
        const q = i % 4;
        await driver.click(`#CompareTable tbody tr:nth-child(${r + 1}) td:nth-child(${q + 2})`);
        const cell = want.rows[r].qualities[q];
        const cameras = (cell.ips ?? []).map((ips, k) => ` CAM${k + 1} ${ips}`).join('');
        assert.equal(await driver.value('ChosenCameraRates'),
          `${want.rows[r].rate_text}, ${cell.quality} – IPS per camera:${cameras}${cell.error !== undefined ? ` ${cell.error}` : ''}`, label);
        await driver.key('Escape');
        assert.equal(await driver.isHidden('CompareDialog'), true, label);
      }
      assert.ok(opened > 0 && errors > 0 && marked > 0, `${opened} opened, ${errors} errors, ${marked} with a need`);
    });

    it('puts the chosen cell into the normal pair and calculates: the mouse', async () => {
      await driver.open(URL_OF_PAGE);
      await driver.choose('CBox_CAM', 3);
      await driver.retype('Edit_HDD', '500');
      await driver.click('#Plan1');
      await driver.click('#CompareSettings1');
      const want = cliCompare({ cameras: '4', disk: '500', separator: '.' });
      assert.equal(want.compared, 'normal');
      // Row 12 (12 IPS), Basic.
      await driver.click('#CompareTable tbody tr:nth-child(12) td:nth-child(5)');
      await driver.click('#UseTheseSettings');
      assert.equal(await driver.isHidden('CompareDialog'), true);
      const rate = String(want.rows[11].rate);
      assert.deepEqual(await driver.values(['ComboBox5', 'ComboBox1', 'CBox_RR', 'CBox_RQ']), { ComboBox5: rate, ComboBox1: 'Basic', CBox_RR: '60', CBox_RQ: 'High' });
      const json = JSON.parse(execFileSync(CLI, ['--format=json', '--cameras=4', '--disk=500', `--normal-rate=${rate}`, '--normal-quality=Basic'], { encoding: 'utf8' }));
      assert.deepEqual(await driver.values(['Edit_Day', 'Edit_Hr', 'CamRateEdit4']), { Edit_Day: json.days, Edit_Hr: json.hours, CamRateEdit4: json.cameras[3].ips });
      assert.equal(`${json.days} Day(s) ${json.hours} Hr(s) [+/- ${json.margin_hours} Hr(s)]`, cellText(want.rows[11].qualities[3]));
    });

    it('puts the chosen cell into the alarm pair while an alarm is active: the keyboard', async () => {
      await driver.open(URL_OF_PAGE);
      await driver.choose('CBox_CAM', 2);
      await driver.click('#CamAlarmBox2');
      await driver.click('#RB_HDD');
      await driver.retype('Edit_Day', '7');
      await driver.chord(['Alt'], 'p');
      await driver.key('m');
      const want = cliCompare({ cameras: '3', alarm: '2', days: '7', separator: '.' });
      assert.equal(want.compared, 'alarm');
      // The item calculated first: the page shows the settings' answer.
      const calculated = JSON.parse(execFileSync(CLI, ['--format=json', '--cameras=3', '--alarm=2', '--days=7'], { encoding: 'utf8' }));
      assert.equal(await driver.value('Edit_HDD'), calculated.disk_gb);
      assert.match(await driver.value('CompareQuestion'), / – Alarm record rate and quality$/);
      // Down five rows, right two columns: the sixth row, Standard.
      await driver.keys(['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowRight', 'ArrowRight']);
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-selected')), 'true');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), cellText(want.rows[5].qualities[2]));
      // End, Home, Up and Left stop at the edges.
      await driver.keys(['End', 'Home', 'ArrowRight', 'ArrowRight']);
      await driver.key('Tab');
      assert.equal(await driver.focusedId(), 'UseTheseSettings');
      await driver.key('Enter');
      const rate = String(want.rows[5].rate);
      assert.deepEqual(await driver.values(['ComboBox5', 'ComboBox1', 'CBox_RR', 'CBox_RQ']), { ComboBox5: '30', ComboBox1: 'High', CBox_RR: rate, CBox_RQ: 'Standard' });
      const json = JSON.parse(execFileSync(CLI, ['--format=json', '--cameras=3', '--alarm=2', '--days=7', `--alarm-rate=${rate}`, '--alarm-quality=Standard'], { encoding: 'utf8' }));
      assert.equal(await driver.value('Edit_HDD'), json.disk_gb);
      assert.equal(await driver.value('ALabel5'), `GB(s) [+/- ${json.margin_gb} GB(s)]`);
      assert.equal(`${json.disk_gb} GB(s) [+/- ${json.margin_gb} GB(s)]`, cellText(want.rows[5].qualities[2]).replace(/ [*+]$/, ''));
    });

    it('copies the comparison as text and HTML, as the command line prints it', async () => {
      await driver.open(URL_OF_PAGE);
      await driver.choose('CBox_CAM', 1);
      await driver.chord(['Control'], 'm');
      await setNeed(driver, { 'need-days': '1', 'need-hours': '2' });
      await driver.chord(['Alt'], 'o');
      await page.waitForFunction(() => document.getElementById('Status').textContent === 'Comparison copied.');
      const copied = await clipboard(page);
      assert.equal(copied.text, cliCompare({ cameras: '2', disk: '10', 'need-days': '1', 'need-hours': '2', separator: '.' }, 'text'));
      assert.match(copied.html, /<table>[^]*<tr><th>Question<\/th><td colspan="4">Record time of a 10 GB disk<\/td><\/tr>/);
      assert.match(copied.html, /<strong>[^<]+ \*<\/strong>/);
      assert.match(copied.html, /Highest rate that meets the need: Best \d+ IPS/);
      assert.equal(await driver.isHidden('CompareDialog'), false, 'Copy leaves the dialog open');
      await driver.chord(['Alt'], 'c');
      assert.equal(await driver.isHidden('CompareDialog'), true);
    });

    it('shows a failing Calculate in the error box and opens no comparison', async () => {
      await driver.open(URL_OF_PAGE);
      await driver.click('#AButton');
      const before = await driver.values(['Edit_Day', 'Edit_Hr', 'ALabel7']);
      await driver.retype('Edit_HDD', '0');
      await driver.click('#ComboBox5');
      await driver.chord(['Control'], 'a');
      await driver.type('99');
      await driver.chord(['Control'], 'm');
      assert.equal(await driver.errorShown(), true);
      assert.equal(await driver.value('ErrorText'), 'Invalid floating point operation.');
      assert.equal(await driver.isHidden('CompareDialog'), true);
      await driver.key('Escape');
      assert.equal(await driver.errorShown(), false);
      assert.equal(await driver.isHidden('CompareDialog'), true);
      assert.deepEqual(await driver.values(['Edit_Day', 'Edit_Hr', 'ALabel7']), before);
    });

    it('is keyboard-complete: Tab walks every control inside the dialog, the need fields step, Escape closes', async () => {
      await driver.open(URL_OF_PAGE);
      await driver.click('#Edit_HDD');
      await driver.chord(['Control'], 'm');
      const walk = [];
      for (let i = 0; i < 8; i++) {
        await driver.key('Tab');
        walk.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
      }
      // The need's fields are off while the box is not ticked.
      assert.deepEqual(walk, ['UseTheseSettings', 'CopyComparison', 'CloseComparison', 'NeedBox', 'TD', 'UseTheseSettings', 'CopyComparison', 'CloseComparison']);
      await driver.chord(['Shift'], 'Tab');
      await driver.chord(['Shift'], 'Tab');
      await driver.chord(['Shift'], 'Tab');
      await driver.chord(['Shift'], 'Tab');
      assert.equal(await driver.focusedId(), 'NeedBox');
      await driver.key(' ');
      await driver.key('Tab');
      assert.equal(await driver.focusedId(), 'NeedDays');
      await driver.keys(['ArrowUp', 'ArrowUp']);
      await driver.key('Tab');
      assert.equal(await driver.focusedId(), 'NeedHours');
      await driver.key('ArrowDown'); // 0 stays 0
      await driver.key('ArrowUp');
      assert.deepEqual(await driver.values(['NeedDays', 'NeedHours']), { NeedDays: '32', NeedHours: '1' });
      // A text that is no number is put back when left.
      await driver.chord(['Control'], 'a');
      await driver.type('x');
      await driver.key('Tab');
      assert.equal(await driver.value('NeedHours'), '1');
      const want = cliCompare({ disk: '10', 'need-days': '32', 'need-hours': '1', separator: '.' });
      assert.equal(await driver.value('CompareSummary'), want.summary);
      await driver.key('Escape');
      assert.equal(await driver.isHidden('CompareDialog'), true);
      assert.equal(await driver.focusedId(), 'Edit_HDD', 'the focus goes back');
      // While it shows, the calculator takes no input.
      await driver.chord(['Control'], 'm');
      await driver.click('#AButton').catch(() => {});
      assert.equal(await driver.isHidden('CompareDialog'), false);
      await driver.click('#CloseComparison');
      assert.equal(await driver.isHidden('CompareDialog'), true);
    });
  });

  for (const scheme of ['light', 'dark']) {
    describe(`${name}, ${scheme} scheme: Compare Settings`, () => {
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

      it('has no accessibility violations and names every control', async () => {
        await driver.choose('CBox_CAM', 3);
        await driver.click('#CamAlarmBox1');
        await driver.chord(['Control'], 'm');
        await driver.chord(['Alt'], 'n');
        // The browser's language's separator, as the command line writes it.
        const separator = scheme === 'dark' ? ',' : '.';
        const want = cliCompare({ cameras: '4', alarm: '1', disk: '10', 'need-days': '30', 'need-hours': '0', separator });
        assertDialogEquals(await readDialog(page), want, scheme);
        assert.deepEqual(await axeViolations(page), []);
        const names = await page.evaluate(() => [...document.querySelectorAll('#CompareDialog input, #CompareDialog button, #CompareDialog table')]
          .filter((e) => e.getClientRects().length > 0)
          .map((e) => {
            const labelled = (e.getAttribute('aria-labelledby') ?? '').split(/\s+/).filter(Boolean).map((x) => document.getElementById(x).textContent).join(' ');
            return [e.id, (e.getAttribute('aria-label') || labelled || [...(e.labels ?? [])].map((l) => l.textContent).join(' ') || e.textContent).replace(/\s+/g, ' ').trim()];
          }));
        assert.deepEqual(Object.fromEntries(names), {
          NeedBox: 'Need at least', NeedDays: 'Days needed', NeedHours: 'Hours needed', CompareTable: 'Answers by rate and quality',
          UseTheseSettings: 'Use These Settings', CopyComparison: 'Copy', CloseComparison: 'Close',
        });
        // The chosen cell reads against its background in the scheme.
        const colours = await page.$eval('#CompareTable td[aria-selected="true"]', (e) => [getComputedStyle(e).color, getComputedStyle(e).backgroundColor]);
        assert.notEqual(colours[0], colours[1]);
        await shot(page, `${name}-${scheme}-compare.png`);
        await driver.key('Escape');
        await driver.click('#RB_HDD');
        await driver.chord(['Control'], 'm');
        await driver.chord(['Alt'], 'n');
        assert.equal(await driver.value('NeedCaption'), 'Need at most');
        assert.equal(await driver.isHidden('NeedGb'), false);
        assert.equal(await driver.isHidden('NeedDays'), true);
        assert.deepEqual(await axeViolations(page), []);
        await driver.key('Escape');
      });

      it('fits a phone 360 pixels wide: the table scrolls in its own box, every control inside the screen', async () => {
        await page.setViewport({ width: 360, height: 740 });
        await driver.open(URL_OF_PAGE);
        await driver.choose('CBox_CAM', 15);
        await driver.chord(['Control'], 'm');
        await driver.chord(['Alt'], 'n');
        const layout = await page.evaluate(() => {
          const width = document.documentElement.clientWidth;
          const height = document.documentElement.clientHeight;
          const box = document.querySelector('.compare-scroll');
          const outside = [...document.querySelectorAll('#CompareDialog button, #CompareDialog input, #CompareDialog p, .compare-scroll')]
            .filter((e) => e.getClientRects().length > 0)
            .filter((e) => {
              const r = e.getBoundingClientRect();
              return r.left < 0 || r.right > width + 0.5 || r.top < 0 || r.bottom > height + 0.5;
            })
            .map((e) => e.id || e.className);
          return { width, scrollWidth: document.documentElement.scrollWidth, outside, scrolls: box.scrollWidth > box.clientWidth };
        });
        assert.ok(layout.scrollWidth <= layout.width, `page ${layout.scrollWidth} wide in ${layout.width}`);
        assert.deepEqual(layout.outside, []);
        assert.equal(layout.scrolls, true, 'the table scrolls inside its box');
        // The last column is reached with the keys: its cell scrolls into view.
        await driver.keys(['Tab', 'Tab', 'Tab', 'End', 'ArrowDown', 'ArrowDown']);
        const seen = await page.evaluate(() => {
          if (document.activeElement.tagName !== 'TD') return false;
          const cell = document.activeElement.getBoundingClientRect();
          const box = document.querySelector('.compare-scroll').getBoundingClientRect();
          return cell.right <= box.right + 1 && cell.left >= box.left - 1;
        });
        assert.equal(seen, true);
        await shot(page, `${name}-${scheme}-compare-phone.png`);
        await driver.click('#UseTheseSettings');
        assert.equal(await driver.value('ComboBox1'), 'Basic');
      });
    });
  }
}
