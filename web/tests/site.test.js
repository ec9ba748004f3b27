// The served page (site/): from a static web server on this machine, it
// calculates, its service worker takes control, and once the server is gone
// a reload still gives a page that calculates. Its manifest has what an
// install needs. RC_WEB_SITE names the folder, RC_CLI the command line.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { launch } from './browsers.js';
import { PageDriver } from './driver.js';

const SITE = process.env.RC_WEB_SITE;
const CLI = process.env.RC_CLI;
if (!SITE || !existsSync(path.join(SITE, 'index.html'))) throw new Error(`RC_WEB_SITE: no site at ${SITE}`);
if (!CLI || !existsSync(CLI)) throw new Error(`RC_CLI: no command line at ${CLI}`);

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// A static web server for the folder on 127.0.0.1 (a secure context, as
// service workers need), on a free port. stop() also ends the browsers'
// kept-alive connections, so nothing reaches the folder after it.
function serve(folder) {
  const sockets = new Set();
  const served = [];
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const name = url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname.slice(1));
    const file = path.join(folder, name);
    served.push(url.pathname);
    if (name.includes('..') || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
    createReadStream(file).pipe(response);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      origin: `http://127.0.0.1:${server.address().port}`,
      served,
      stop: () => new Promise((done) => {
        server.close(done);
        for (const socket of sockets) socket.destroy();
      }),
    }));
  });
}

// 4 cameras, alarm on camera 2, a 250 GB disk: set by clicks and keys, then
// Calculate; the page's answer must be the command line's.
async function calculates(driver) {
  await driver.choose('CBox_CAM', 3);
  await driver.click('#CamAlarmBox2');
  await driver.retype('Edit_HDD', '250');
  await driver.click('#AButton');
  const json = JSON.parse(execFileSync(CLI, ['--format=json', '--separator=.', '--cameras=4', '--alarm=2', '--disk=250'], { encoding: 'utf8' }));
  assert.equal(await driver.errorShown(), false);
  assert.deepEqual(await driver.values(['Edit_Day', 'Edit_Hr', 'ALabel7', 'CamRateEdit4']), {
    Edit_Day: json.days,
    Edit_Hr: json.hours,
    ALabel7: `Hr(s) [+/- ${json.margin_hours} Hr(s)]`,
    CamRateEdit4: json.cameras[3].ips,
  });
}

// RC_WEB_BROWSERS=chromium (or firefox) runs one browser, for a quick look;
// the test command runs both.
for (const name of (process.env.RC_WEB_BROWSERS ?? 'chromium,firefox').split(',')) {
  describe(`${name}: the served page`, () => {
    let server;
    let session;
    let page;
    let driver;

    before(async () => {
      server = await serve(SITE);
      session = await launch(name);
      page = await session.browser.newPage();
      await page.setViewport({ width: 1000, height: 760 });
      driver = new PageDriver(page);
    });
    after(async () => {
      await session?.close();
      await server?.stop();
    });

    it('calculates when served, and its service worker takes control', async () => {
      await driver.open(`${server.origin}/`);
      await calculates(driver);
      // The worker claims the page that registered it once it has cached the
      // page's files.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
      const worker = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        return {
          script: navigator.serviceWorker.controller.scriptURL,
          state: navigator.serviceWorker.controller.state,
          scope: registration.scope,
          cached: (await Promise.all((await caches.keys()).map(async (key) => (await (await caches.open(key)).keys()).map((r) => r.url)))).flat(),
        };
      });
      assert.equal(worker.script, `${server.origin}/service-worker.js`);
      assert.equal(worker.state, 'activated');
      assert.equal(worker.scope, `${server.origin}/`);
      for (const file of ['/', '/index.html', '/manifest.webmanifest', '/icon-192.png', '/icon-512.png', '/icon.svg']) {
        assert.ok(worker.cached.includes(`${server.origin}${file}`), `${file} cached: ${worker.cached}`);
      }
    });

    it('has a manifest an install can use: name, start_url, display, icons that load', async () => {
      // The manifest the page links to.
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const response = await fetch(link.href);
        return { url: response.url, type: response.headers.get('Content-Type'), body: await response.text() };
      });
      const data = JSON.parse(manifest.body);
      assert.equal(data.name, 'Record Calculator');
      assert.ok(data.short_name && data.short_name.length <= 12, `short_name ${data.short_name}`);
      assert.ok(['standalone', 'fullscreen', 'minimal-ui'].includes(data.display), `display ${data.display}`);
      const start = new URL(data.start_url, manifest.url).href;
      const scope = new URL(data.scope ?? './', manifest.url).href;
      assert.equal(start, `${server.origin}/`);
      assert.ok(start.startsWith(scope), `${start} within ${scope}`);
      // Installing needs a 192 and a 512 pixel PNG; each icon must load at
      // its stated size.
      const sizes = data.icons.flatMap((icon) => icon.sizes.split(' '));
      assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), `icon sizes ${sizes}`);
      const loaded = await page.evaluate((icons, base) => Promise.all(icons.map((icon) => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve({ src: icon.src, sizes: icon.sizes, size: `${image.naturalWidth}x${image.naturalHeight}` });
        image.onerror = () => resolve({ src: icon.src, sizes: icon.sizes, size: null });
        image.src = new URL(icon.src, base).href;
      }))), data.icons, manifest.url);
      for (const icon of loaded) {
        assert.ok(icon.size, `${icon.src} loads`);
        if (icon.sizes !== 'any') assert.equal(icon.size, icon.sizes, icon.src);
      }
      if (name === 'chromium') {
        // Chromium's own reading of the manifest and its install checks
        // (which include the service worker's).
        const cdp = await page.createCDPSession();
        const app = await cdp.send('Page.getAppManifest');
        assert.deepEqual(app.errors, []);
        assert.equal(app.url, manifest.url);
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        await cdp.detach();
      }
    });

    it('reloads and calculates with the server gone', async () => {
      await server.stop();
      await assert.rejects(fetch(`${server.origin}/`), 'the server is down');
      const before = server.served.length;
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
      assert.deepEqual(await driver.values(['Edit_Day', 'Edit_Hr', 'Edit_HDD']), { Edit_Day: '1', Edit_Hr: '0', Edit_HDD: '10' });
      await calculates(driver);
      assert.equal(server.served.length, before);
      // A fresh tab at the page's address too: the worker answers the
      // navigation.
      const fresh = await session.browser.newPage();
      const freshDriver = new PageDriver(fresh);
      await freshDriver.open(`${server.origin}/`);
      await calculates(freshDriver);
      await fresh.close();
      assert.deepEqual(driver.errors, []);
      assert.deepEqual(freshDriver.errors, []);
    });
  });
}
