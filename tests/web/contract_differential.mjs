// The page's contract against the command line: a table of requests, each
// answered by the WebAssembly module (web/page_contract.cpp) through the
// page's own calls (calculate and plan) and by the native record-calculator
// with the same options. Every text must agree: the plan's JSON byte for
// byte, the window's fields with the JSON, the plan's text row by row, the
// error texts.
//
//   node tests/web/contract_differential.mjs <record-calculator-wasm.mjs> <record-calculator>
import { execFile } from 'node:child_process';
import { bindCalculate } from '../../web/calculate_call.js';
import { requests } from './contract_requests.mjs';
import { compareComparison } from './compare_differential.mjs';
import { loadCalculatorModule } from './wasm_module.mjs';

const [modulePath, cli] = process.argv.slice(2);
if (!modulePath || !cli) {
  console.error('usage: contract_differential.mjs <record-calculator-wasm.mjs> <record-calculator>');
  process.exit(2);
}
const module = await loadCalculatorModule(modulePath);
const DATE = '2026-01-31';
const calculate = bindCalculate(module);
const planOf = (request) =>
  JSON.parse(module.ccall('rc_plan', 'string', ['string', 'string'], [JSON.stringify(request), DATE]));

// The command line's exit status, standard output and standard error.
function runCli(request, format) {
  // A member given as '' is a switch (--compare).
  const args = Object.entries(request).map(([name, value]) => (value === '' && name === 'compare' ? `--${name}` : `--${name}=${value}`));
  return new Promise((resolve, reject) => {
    const child = execFile(cli, [...args, `--format=${format}`], {
      encoding: 'utf8',
      env: { ...process.env, LC_ALL: 'C.UTF-8' },
    }, (error, stdout, stderr) => {
      if (error && typeof error.code !== 'number') reject(error);
      else resolve({ status: child.exitCode, stdout, stderr });
    });
  });
}

// "Caption   value" rows of a plan's text, keyed by caption; the camera
// table's lines as they are (both are aligned the same way).
function planRows(text) {
  const [settings, cameras] = text.split('\n\n');
  const rows = new Map();
  for (const line of settings.split('\n')) {
    const match = /^(\S+(?: \S+)*) {2,}(.*)$/.exec(line);
    if (!match) throw new Error(`not a plan row: ${JSON.stringify(line)}`);
    rows.set(match[1], match[2]);
  }
  return { rows, cameras };
}

async function compare(request) {
  const response = calculate(request);
  const planned = planOf(request);
  const [json, text] = await Promise.all([runCli(request, 'json'), runCli(request, 'text')]);
  const problems = [];
  const expect = (what, actual, expected) => {
    if (actual !== expected) problems.push(`${what}: page ${JSON.stringify(actual)}, command line ${JSON.stringify(expected)}`);
  };
  if (json.status === 2) {
    expect('error kind', response.error_kind, 'request');
    expect('usage message', `record-calculator: ${response.error}\n`, json.stderr.split('Try ')[0]);
    expect('plan: error kind', planned.error_kind, 'request');
    expect('plan: usage message', planned.error, response.error);
    return { kind: 'request', problems };
  }
  if (json.status === 1) {
    expect('ok', response.ok, false);
    expect('error kind', response.error_kind, 'calculation');
    expect('error text', `record-calculator: ${response.error}\n`, json.stderr);
    expect('result fields', response.fields, undefined);
    expect('plan: ok', planned.ok, false);
    expect('plan: error kind', planned.error_kind, 'calculation');
    expect('plan: error text', planned.error, response.error);
    expect('plan', planned.plan, undefined);
    return { kind: 'calculation error', problems };
  }
  expect('exit status', json.status, 0);
  expect('ok', response.ok, true);
  expect('plan: ok', planned.ok, true);
  if (!response.ok || !planned.ok) return { kind: 'answer', problems };
  expect('plan JSON', planned.plan.json, json.stdout);
  const plan = JSON.parse(json.stdout);
  const { fields } = response;
  if ('days' in plan) {
    expect('Edit_Day', fields.Edit_Day, plan.days);
    expect('Edit_Hr', fields.Edit_Hr, plan.hours);
    expect('Edit_HDD written', 'Edit_HDD' in fields, false);
  } else {
    expect('Edit_HDD', fields.Edit_HDD, plan.disk_gb);
    expect('Edit_Day written', 'Edit_Day' in fields, false);
  }
  const rateFields = Object.keys(fields).filter((name) => name.startsWith('CamRateEdit'));
  expect('rate fields', rateFields.length, plan.cameras.length);
  plan.cameras.forEach((camera, i) => {
    expect(`CamRateEdit${i + 1}`, fields[`CamRateEdit${i + 1}`], camera.ips);
    expect(`rates[${i}]`, response.rates[i], camera.ips);
  });
  // The plan's text: the command line's has no header; with the header
  // the columns are as wide as "Program" or wider, so rows are compared.
  expect('text exit status', text.status, 0);
  const page = planRows(planned.plan.text);
  const command = planRows(text.stdout);
  expect('date', page.rows.get('Date'), DATE);
  page.rows.delete('Program');
  page.rows.delete('Date');
  expect('plan rows', JSON.stringify([...page.rows]), JSON.stringify([...command.rows]));
  expect('camera table', page.cameras, command.cameras);
  // The answer's labels are the window's: they carry the margin the plan
  // states and the answer line is made of the fields.
  const answer = command.rows.get('Answer');
  if ('days' in plan) expect('answer', `${fields.Edit_Day} Day(s) ${fields.Edit_Hr} ${fields.ALabel7}`, answer);
  else expect('answer', `${fields.Edit_HDD} ${fields.ALabel5}`, answer);
  return { kind: 'answer', problems };
}

// A few command lines at a time.
const table = [...requests()];
const results = [];
const workers = Array.from({ length: 4 }, async () => {
  while (table.length > 0) {
    const request = table.shift();
    results.push({ request, ...(await compare(request)) });
  }
});
await Promise.all(workers);
// Requests the page's controls cannot make go to the module as JSON, which
// names the fault; a NUL inside a text reaches it as it is.
for (const [request, kind, error] of [
  [{ disk: 10 }, 'request', "the value of 'disk' is not a text"],
  [{ disk: '10', cameras: ['2'] }, 'request', "the value of 'cameras' is not a text"],
  [{ disk: '1\u00002' }, 'calculation', "'1\u00002' is not a valid integer value."],
  [{ days: '1', hours: 7 }, 'request', "the value of 'hours' is not a text"],
]) {
  const response = calculate(request);
  const problems = [];
  if (response.ok !== false || response.error_kind !== kind || response.error !== error) {
    problems.push(`page ${JSON.stringify(response)}, expected ${kind}: ${JSON.stringify(error)}`);
  }
  results.push({ request, kind: 'not from the controls', problems });
}
// "Compare Settings…": every other request, each with a need or none.
const comparisons = [...requests()].filter((_, i) => i % 2 === 0);
for (const [i, request] of comparisons.entries()) {
  results.push({ request, ...(await compareComparison(module, runCli, request, i)) });
}
const counts = new Map();
let failed = 0;
for (const { request, kind, problems } of results) {
  counts.set(kind, (counts.get(kind) ?? 0) + 1);
  if (problems.length > 0) {
    failed += 1;
    if (failed <= 10) console.error(`contract: ${JSON.stringify(request)}\n  ${problems.join('\n  ')}`);
  }
}
const summary = [...counts].map(([kind, n]) => `${n} ${kind}`).join(', ');
// Each kind of answer must have been compared, or the table lost its point.
for (const kind of ['answer', 'calculation error', 'request', 'compare: table', 'compare: table with a need',
  'compare: calculation error', 'compare: request']) {
  if (!counts.get(kind)) {
    console.error(`contract: no request of the table gave a ${kind}`);
    failed += 1;
  }
}
if (failed > 0) {
  console.error(`contract: ${failed} requests differ from the command line (${summary})`);
  process.exit(1);
}
console.log(`contract: the page's texts equal the command line's for every request (${summary})`);
