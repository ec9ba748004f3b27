// The page's speed in the browsers the page's tests use (Debian's Chromium
// and Firefox ESR, headless, web/tests/browsers.js), not a test:
//
// - one Calculate: the page's calculate() (web/calculator.js) on the
//   settings of bench/calc_bench.cpp, wall time per call, the median of
//   rounds after warm-up, beside native calc::Calculate (calc_bench of the
//   o2 build, and calc_bench_soft beside it: the integer model of the 80-bit
//   format the WebAssembly build computes with);
// - the first Calculate: from navigation start to the first Calculate's
//   answer in the page, loaded from file://, against the floor: the same
//   page built from the same sources with the calculation left out (its
//   calculate answers nothing), loaded alternately, each in a new tab;
// - the page's size, raw and gzip.
//
//   node bench/web/page_bench.mjs --module build/wasm/web/record-calculator-wasm.mjs \
//     --page build/wasm/web/page/record-calculator.html [--native build/o2/bench] \
//     [--loads 20] [--browsers chromium,firefox] [--web web]
//
// --web: the page's sources the benchmark's own pages are built from (the
// floor, and a page that exposes calculate() for timing); by default this
// tree's web/, which must be the sources --page and --module were built from.
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';
import { loadCalculatorModule } from '../../tests/web/wasm_module.mjs';
import { launch } from '../../web/tests/browsers.js';
import { BENCH_CASES } from './requests.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { values: options } = parseArgs({
  options: {
    module: { type: 'string' },
    page: { type: 'string' },
    native: { type: 'string' },
    loads: { type: 'string', default: '20' },
    browsers: { type: 'string', default: 'chromium,firefox' },
    web: { type: 'string', default: path.join(root, 'web') },
  },
});
if (!options.module || !options.page) {
  console.error('usage: page_bench.mjs --module MODULE.mjs --page PAGE.html [--native BENCH_DIR] [--loads N] [--browsers LIST] [--web DIR]');
  process.exit(2);
}
const loads = Number(options.loads);
const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// ---- the benchmark's pages, made with the page's own build ----
const work = mkdtempSync(path.join(tmpdir(), 'rc-page-bench-'));
process.on('exit', () => rmSync(work, { recursive: true, force: true }));

// The module as the page's build takes it: with the WebAssembly beside it,
// or (an older build) inside it.
const wasm = options.module.replace(/\.mjs$/, '.wasm');
const pageModule = ['--module', options.module, ...(existsSync(wasm) ? ['--wasm', wasm] : [])];

function buildPage(name, change) {
  const source = path.join(work, `${name}-source`);
  cpSync(options.web, source, { recursive: true, filter: (from) => !from.includes('node_modules') });
  change(source);
  const out = path.join(work, name);
  execFileSync('python3', [path.join(options.web, 'build_page.py'), '--source', source,
    ...pageModule, '--out', out,
    '--icon', path.join(root, 'packaging/io.github.recordcalculator.RecordCalculator.svg')],
  { stdio: 'inherit' });
  return path.join(out, 'record-calculator.html');
}

// The page whose calculate() and plan() the benchmark calls: its entry
// module only loads calculator.js and hands them over.
const callsPage = buildPage('calls', (source) => writeFileSync(path.join(source, 'page.js'), `
import * as calculator from './calculator.js';
window.rcBench = calculator;
document.documentElement.dataset.ready = 'true';
`));

// The floor: calculator.js replaced by a module with the same exports that
// loads nothing. Its lists are the module's, as text; calculate answers
// nothing, the other calls fail.
const calculatorModule = existsSync(wasm) ? await loadCalculatorModule(path.resolve(options.module))
  : await (await import(pathToFileURL(path.resolve(options.module)).href)).default();
const listsText = calculatorModule.ccall('rc_lists', 'string', [], []);
const floorPage = buildPage('floor', (source) => {
  const real = readFileSync(path.join(source, 'calculator.js'), 'utf8');
  const names = [...real.matchAll(/^export (?:async )?(?:function|const|let) (\w+)/gm)].map((m) => m[1]);
  const stubs = names.map((name) => {
    if (name === 'lists') return `export function lists() { return JSON.parse(${JSON.stringify(listsText)}); }`;
    if (name === 'today') return "export function today() { return '2026-01-31'; }";
    if (name === 'calculate') return 'export function calculate() { return { ok: true, fields: {}, rates: [] }; }';
    return `export function ${name}() { return { ok: false, error_kind: 'calculation', error: '' }; }`;
  });
  writeFileSync(path.join(source, 'calculator.js'), `${stubs.join('\n')}\n`);
});

// ---- native calc::Calculate ----
function nativeTimes(program) {
  if (!options.native || !existsSync(path.join(options.native, program))) return null;
  const report = JSON.parse(execFileSync(path.join(options.native, program), [
    '--benchmark_filter=/Calculate/', '--benchmark_format=json', '--benchmark_min_time=0.5'], { encoding: 'utf8' }));
  const times = new Map();
  for (const b of report.benchmarks) times.set(b.name.split('/').pop(), { cpu: b.cpu_time / 1000, real: b.real_time / 1000 });
  return times;
}

// ---- in the browser ----
// Microseconds per call, one entry per round, after warm-up rounds.
async function callTimes(page, fn, request) {
  return page.evaluate(async (name, req) => {
    const call = window.rcBench[name];
    const answer = call(req, '2026-01-31');
    if (!answer.ok) throw new Error(`the benchmark's request failed: ${JSON.stringify(answer)}`);
    const round = (n) => {
      const start = performance.now();
      for (let i = 0; i < n; i += 1) call(req, '2026-01-31');
      return performance.now() - start;
    };
    let n = 16;
    while (round(n) < 25) n *= 2; // a round of about 100 ms
    n *= 4;
    for (let i = 0; i < 3; i += 1) round(n);
    const times = [];
    for (let i = 0; i < 15; i += 1) {
      times.push((round(n) * 1000) / n);
      await new Promise((resolve) => setTimeout(resolve, 0));
    }
    return times;
  }, fn, request);
}

// Milliseconds from navigation start to the first Calculate's answer in
// the page: as soon as the page says it is ready, Calculate is pressed; its
// handler writes the answer before click() returns.
async function firstAnswer(browser, file) {
  const page = await browser.newPage();
  try {
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((_, observer) => {
        if (document.documentElement?.dataset.ready !== 'true') return;
        observer.disconnect();
        document.getElementById('AButton').click();
        window.rcFirstAnswer = performance.now();
        window.rcFirstAnswerText = document.getElementById('Edit_Hr').value;
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    });
    await page.goto(pathToFileURL(file).href);
    await page.waitForFunction(() => window.rcFirstAnswer !== undefined, { timeout: 30000 });
    return await page.evaluate(() => ({ ms: window.rcFirstAnswer, text: window.rcFirstAnswerText }));
  } finally {
    await page.close();
  }
}

const native = nativeTimes('calc_bench');
const soft = nativeTimes('calc_bench_soft');
const size = (file) => {
  const bytes = readFileSync(file);
  return `${bytes.length} bytes, gzip ${gzipSync(bytes, { level: 9 }).length}`;
};
console.log(`page: ${size(options.page)}; floor: ${size(floorPage)}`);
console.log(`load average at the start: ${readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')}`);
if (native) {
  for (const [name, t] of native) {
    const s = soft?.get(name);
    console.log(`native calc::Calculate ${name}: x87 ${t.cpu.toFixed(3)} us processor, ${t.real.toFixed(3)} us wall` +
      (s ? `; integer model ${s.cpu.toFixed(3)} us processor, ${s.real.toFixed(3)} us wall` : ''));
  }
}

for (const name of options.browsers.split(',')) {
  const { browser, close } = await launch(name);
  try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(callsPage).href);
    await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    for (const { name: bench, request } of BENCH_CASES) {
      const rounds = await callTimes(page, 'calculate', request);
      const us = median(rounds);
      const ratio = native?.get(bench) ? ` = ${(us / native.get(bench).cpu).toFixed(1)}x native processor, ` +
        `${(us / native.get(bench).real).toFixed(1)}x native wall` : '';
      console.log(`${name} calculate ${bench}: ${us.toFixed(3)} us${ratio} (fastest round ${Math.min(...rounds).toFixed(3)} us)`);
    }
    const hasPlan = await page.evaluate(() => typeof window.rcBench.plan === 'function');
    for (const { name: bench, request } of BENCH_CASES.filter((c) => hasPlan && c.name.endsWith('16Cameras'))) {
      console.log(`${name} plan ${bench}: ${median(await callTimes(page, 'plan', request)).toFixed(1)} us`);
    }
    await page.close();

    const pages = { page: options.page, floor: floorPage };
    const times = { page: [], floor: [] };
    await firstAnswer(browser, options.page); // the browser's own start-up
    for (let i = 0; i < loads; i += 1) {
      // ABBA, so that neither always comes first.
      for (const which of i % 2 ? ['floor', 'page'] : ['page', 'floor']) {
        const { ms, text } = await firstAnswer(browser, pages[which]);
        if (which === 'page' && !text) throw new Error('the first Calculate wrote no answer');
        times[which].push(ms);
      }
    }
    const [p, f] = [median(times.page), median(times.floor)];
    console.log(`${name} first Calculate answered: page ${p.toFixed(1)} ms, floor ${f.toFixed(1)} ms ` +
      `(medians of ${loads}) = ${(p / f).toFixed(2)}x the floor`);
  } finally {
    await close();
  }
}
console.log(`load average at the end: ${readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')}`);
