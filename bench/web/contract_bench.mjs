// Time of one Calculate through the page's contract under Node: the request
// as JSON into the WebAssembly module, the calculation, the plan's text,
// HTML and JSON, the answer back as JSON and parsed. The settings are those
// of bench/calc_bench.cpp (audio stereo 44K, the cameras in a mix of alarm
// modes, 4321 GB or 32 days 7 hours), so the figures stand beside its
// native calc::Calculate.
//
//   node bench/web/contract_bench.mjs build/wasm/web/record-calculator-wasm.mjs
import { pathToFileURL } from 'node:url';

const [modulePath] = process.argv.slice(2);
if (!modulePath) {
  console.error('usage: contract_bench.mjs <record-calculator-wasm.mjs>');
  process.exit(2);
}
const { default: createCalculatorModule } = await import(pathToFileURL(modulePath).href);
const started = performance.now();
const module = await createCalculatorModule();
const loaded = performance.now() - started;
const calculate = (request) =>
  JSON.parse(module.ccall('rc_calculate', 'string', ['string', 'string'], [JSON.stringify(request), '2026-01-31']));

function request(cameras, target) {
  const pattern = [[true, 'INTERLEAVED'], [true, 'DOUBLE'], [false, 'INTERLEAVED'], [true, 'NORMAL']];
  const alarm = [];
  const modes = [];
  for (let i = 0; i < cameras; i += 1) {
    if (pattern[i % 4][0]) alarm.push(i + 1);
    modes.push(pattern[i % 4][1]);
  }
  const common = { audio: 'stereo', sampling: '44K', cameras: String(cameras), alarm: alarm.join(','), modes: modes.join(',') };
  return target === 'RecordTime' ? { ...common, disk: '4321' } : { ...common, days: '32', hours: '7' };
}

// Microseconds of processor time per call, the median of a few rounds:
// processor time, as Google Benchmark's CPU column, so that a busy machine
// does not count.
function measure(body) {
  for (let i = 0; i < 2000; i += 1) body(); // compiled by the optimising tier
  const rounds = [];
  for (let round = 0; round < 7; round += 1) {
    let n = 0;
    const start = process.cpuUsage();
    let used = 0;
    while (used < 200000) {
      for (let i = 0; i < 100; i += 1) body();
      n += 100;
      const { user, system } = process.cpuUsage(start);
      used = user + system;
    }
    rounds.push(used / n);
  }
  rounds.sort((a, b) => a - b);
  return rounds[3];
}

console.log(`module loaded in ${loaded.toFixed(1)} ms`);
for (const cameras of [1, 16]) {
  for (const target of ['RecordTime', 'HddSize']) {
    const r = request(cameras, target);
    if (!calculate(r).ok) throw new Error(`the benchmark's request failed: ${JSON.stringify(r)}`);
    console.log(`contract/Calculate/${target}/${cameras}cam: ${measure(() => calculate(r)).toFixed(2)} us`);
  }
}
