// Time of one Calculate through the page's contract under Node, with the
// page's own call (web/calculate_call.js): the request into the WebAssembly
// module, the calculation, the window's texts back; and of the plan the page
// asks for on Copy, Print and Download JSON. The settings are those of
// bench/calc_bench.cpp (bench/web/requests.mjs). The browsers:
// bench/web/page_bench.mjs.
//
//   node bench/web/contract_bench.mjs build/wasm/web/record-calculator-wasm.mjs
import { loadCalculatorModule } from '../../tests/web/wasm_module.mjs';
import { bindCalculate } from '../../web/calculate_call.js';
import { BENCH_CASES } from './requests.mjs';

const [modulePath] = process.argv.slice(2);
if (!modulePath) {
  console.error('usage: contract_bench.mjs <record-calculator-wasm.mjs>');
  process.exit(2);
}
const started = performance.now();
const module = await loadCalculatorModule(modulePath);
const loaded = performance.now() - started;
const calculate = bindCalculate(module);
const plan = (request) =>
  JSON.parse(module.ccall('rc_plan', 'string', ['string', 'string'], [JSON.stringify(request), '2026-01-31']));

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
for (const { name, request } of BENCH_CASES) {
  if (!calculate(request).ok || !plan(request).ok) throw new Error(`the benchmark's request failed: ${JSON.stringify(request)}`);
  console.log(`contract/Calculate/${name}: ${measure(() => calculate(request)).toFixed(2)} us`);
}
for (const { name, request } of BENCH_CASES.filter((c) => c.name.endsWith('16Cameras'))) {
  console.log(`contract/Plan/${name}: ${measure(() => plan(request)).toFixed(2)} us`);
}
