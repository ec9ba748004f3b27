// Starts Debian's Chromium (DevTools protocol) or Firefox ESR (WebDriver
// BiDi) headless through puppeteer-core, with no browser download, no
// network of their own and a fresh profile each. A missing browser fails.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const BROWSERS = {
  chromium: '/usr/bin/chromium',
  firefox: '/usr/bin/firefox-esr',
};

// scheme: 'light' or 'dark'. Firefox over BiDi has no media emulation, so the
// scheme is its preference at launch; Chromium gets both ways.
export async function launch(name, { scheme = 'light', locale = 'en-US', downloads = null } = {}) {
  const executablePath = BROWSERS[name];
  if (!executablePath || !existsSync(executablePath)) {
    throw new Error(`${name}: ${executablePath} is missing (scripts/setup.sh installs it)`);
  }
  const profile = mkdtempSync(path.join(tmpdir(), `rc-web-${name}-`));
  let browser;
  if (name === 'chromium') {
    const args = [
      '--headless=new',
      '--disable-background-networking',
      '--disable-component-update',
      '--no-first-run',
      '--disable-sync',
      '--disable-quic',
      '--disable-gpu',
      '--allow-file-access-from-files',
      `--lang=${locale}`,
      `--accept-lang=${locale}`,
      `--blink-settings=preferredColorScheme=${scheme === 'dark' ? 0 : 1}`,
    ];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({
      browser: 'chrome',
      executablePath,
      userDataDir: profile,
      args,
      headless: true,
      env: { ...process.env, LANGUAGE: locale.replace('-', '_') },
    });
  } else {
    browser = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath,
      userDataDir: profile,
      headless: true,
      extraPrefsFirefox: {
        // 0 dark, 1 light: what prefers-color-scheme reports.
        'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1,
        'ui.systemUsesDarkTheme': scheme === 'dark' ? 1 : 0,
        'intl.accept_languages': locale,
        'intl.locale.requested': locale,
        'network.proxy.type': 0,
        'app.update.enabled': false,
        'browser.shell.checkDefaultBrowser': false,
        'dom.events.asyncClipboard.clipboardItem': true,
        'dom.events.testing.asyncClipboard': true,
        ...(downloads ? {
          'browser.download.folderList': 2,
          'browser.download.dir': downloads,
          'browser.download.useDownloadDir': true,
          'browser.download.always_ask_before_handling_new_types': false,
          'browser.helperApps.neverAsk.saveToDisk': 'application/json',
          'browser.download.start_downloads_in_tmp_dir': false,
        } : {}),
      },
      env: { ...process.env, MOZ_HEADLESS: '1' },
    });
  }
  const close = async () => {
    await browser.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close, name };
}
