// The decimal separator follows the browser's language, and is read again
// when the language changes: the browser starts in German (a comma), then
// its language becomes US English (a full stop) and French (a comma again),
// each time announced by a `languagechange` event, and the next Calculate
// shows the new separator.
//
// How the language changes at run time:
// - Chromium: the DevTools protocol's user agent override with an
//   acceptLanguage, which is what navigator.languages reports. Chromium
//   fires `languagechange` only when its language setting changes, which a
//   headless browser driven over the protocol cannot reach; the override
//   fires nothing, so the test fires the event the browser would.
// - Firefox: WebDriver BiDi's emulation.setLocaleOverride, which changes
//   navigator.languages. Firefox fires `languagechange` when its
//   intl.accept_languages preference changes, but BiDi has no command that
//   sets a preference at run time and refuses to open about:config
//   ("Navigation to about:config is not allowed in this context"); the
//   override fires nothing, so again the test fires the event.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launch } from './browsers.js';
import { newPageDriver } from './driver.js';

const PAGE = process.env.RC_WEB_PAGE;
const CLI = process.env.RC_CLI;
if (!PAGE || !existsSync(PAGE)) throw new Error(`RC_WEB_PAGE: no page at ${PAGE}`);
if (!CLI || !existsSync(CLI)) throw new Error(`RC_CLI: no command line at ${CLI}`);
const URL_OF_PAGE = pathToFileURL(path.resolve(PAGE)).href;

// 2 cameras, alarm on camera 1, 2 days 12 hours: the answer has decimals in
// the margin and the camera rates.
const SETTINGS = ['--cameras=2', '--alarm=1', '--days=2', '--hours=12'];

async function setUp(driver) {
  await driver.choose('CBox_CAM', 1);
  await driver.click('#CamAlarmBox1');
  await driver.click('#RB_HDD');
  await driver.retype('Edit_Day', '2');
  // The hours list has no label of its own: Tab on from the days.
  for (let i = 0; i < 5 && (await driver.focusedId()) !== 'ComBox_Hr'; i++) await driver.key('Tab');
  await driver.chooseInList('ComBox_Hr', 12);
}

// The command line's texts for SETTINGS with this separator.
function expected(separator) {
  const json = JSON.parse(execFileSync(CLI, [...SETTINGS, '--format=json', `--separator=${separator}`], { encoding: 'utf8' }));
  return {
    Edit_HDD: json.disk_gb,
    ALabel5: `GB(s) [+/- ${json.margin_gb} GB(s)]`,
    CamRateEdit1: json.cameras[0].ips,
    CamRateEdit2: json.cameras[1].ips,
  };
}

// Changes the language the page sees, then announces it. `cdp`: Chromium's
// session for the page, which holds the override while it lives.
async function changeLanguage(page, cdp, language) {
  if (cdp) {
    await cdp.send('Emulation.setUserAgentOverride', { userAgent: await page.browser().userAgent(), acceptLanguage: language });
  } else {
    const context = page.mainFrame().browsingContext;
    await context.userContext.browser.session.send('emulation.setLocaleOverride', { locale: language, contexts: [context.id] });
  }
  assert.deepEqual(await page.evaluate(() => [...navigator.languages]), [language]);
  await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
}

// RC_WEB_BROWSERS=chromium (or firefox) runs one browser, for a quick look;
// the test command runs both.
for (const name of (process.env.RC_WEB_BROWSERS ?? 'chromium,firefox').split(',')) {
  describe(`${name}: the decimal separator`, () => {
    let session;
    let page;
    let driver;
    let cdp = null;

    before(async () => {
      session = await launch(name, { locale: 'de-DE' });
      ({ page, driver } = await newPageDriver(session));
      if (name === 'chromium') cdp = await page.createCDPSession();
      await driver.open(URL_OF_PAGE);
    });
    after(async () => {
      await session?.close();
    });

    it('is the browser language\'s, and changes with the language on the next Calculate', async () => {
      const comma = expected(',');
      const stop = expected('.');
      assert.notDeepEqual(comma, stop, 'the settings give decimals');
      const shown = () => driver.values(Object.keys(comma));
      await setUp(driver);
      await driver.click('#AButton');
      assert.deepEqual(await shown(), comma, 'de-DE');

      await changeLanguage(page, cdp, 'en-US');
      await driver.click('#AButton');
      assert.deepEqual(await shown(), stop, 'en-US');

      await changeLanguage(page, cdp, 'fr-FR');
      await driver.click('#AButton');
      assert.deepEqual(await shown(), comma, 'fr-FR');
      assert.deepEqual(driver.errors, []);
    });
  });
}
